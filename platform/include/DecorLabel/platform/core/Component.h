#pragma once
// TComponent: a named object that can own other components and frees them with itself.

#include <DecorLabel/platform/Export.h>
#include <DecorLabel/platform/core/Object.h>
#include <DecorLabel/platform/core/Types.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace decor::platform {

// What a component is busy with: reading its stored properties, being designed, being freed.
enum TComponentStateFlag { csLoading, csDesigning, csDestroying };
using TComponentState = TSet<TComponentStateFlag>;

// An object with an owner and a name: it frees what it owns when it goes, and reads its properties
// from a form description.
class DECORLABEL_PLATFORM_EXPORT TComponent : public TPersistent {
 public:
  // Owned by AOwner (none: nullptr), which frees it unless it is freed first.
  explicit TComponent(TComponent* AOwner);
  ~TComponent() override;

  // The owner, and the name a form description and FindComponent know the component by.
  TComponent* Owner() const;
  const std::string& Name() const;
  void SetName(const std::string& Value);

  // The owned components, in creation order; Components raises EInvalidOperation for an index out
  // of range.
  int ComponentCount() const;
  TComponent* Components(int Index) const;
  // The owned component with this name (exact match), or nullptr.
  TComponent* FindComponent(const std::string& AName) const;

  // The state flags (csLoading while properties are read, csDesigning, csDestroying).
  TComponentState ComponentState() const;
  // Marks this component and everything it owns as being designed (for design-time tools).
  void SetDesigning(bool Value);

  // Loading brackets the reading of stored properties: BeginLoading sets csLoading on this
  // component and all it owns; EndLoading calls Loaded on each of them that is still loading,
  // owned ones first.
  void BeginLoading();
  void EndLoading();
  // Ends loading without Loaded (a read that failed): clears csLoading here and below.
  void AbortLoading();

  // The name of the handler that a form description bound to event Event ("OnClick");
  // empty when none was bound by name. Writing the description back uses it.
  std::string BoundHandler(const std::string& Event) const;
  void SetBoundHandler(const std::string& Event, const std::string& Handler);

  // Frees every owned component, last created first.
  void DestroyComponents();

 protected:
  // Lets go of every owned component without freeing it, for a process that is ending while
  // the windowing system their destructors need is already half gone.
  void AbandonComponents();

  // Called once the stored properties have been read; clears csLoading.
  virtual void Loaded();

 private:
  friend class TComponentGuard;
  void InsertComponent(TComponent* C);
  void RemoveComponent(TComponent* C);

  struct DECORLABEL_PLATFORM_NO_EXPORT Impl;
  std::unique_ptr<Impl> FImpl;
};

// Watches a component across a call that may free it, such as an event handler: code that goes
// on touching the component afterwards asks Alive() first.
class DECORLABEL_PLATFORM_EXPORT TComponentGuard {
 public:
  // Watches C from now on.
  explicit TComponentGuard(const TComponent* C);
  // Whether the watched component still exists.
  bool Alive() const { return !FLifetime.expired(); }

 private:
  std::weak_ptr<const bool> FLifetime;
};

// A component named by another (a property such as a label's FocusControl): reads as null
// once that component is freed.
template <class T>
class TComponentRef {
 public:
  // The component named, or nullptr (none named, or it was freed); Set names another.
  T* Get() const { return FGuard && FGuard->Alive() ? FTarget : nullptr; }
  void Set(T* Value) {
    FTarget = Value;
    FGuard.reset();
    if (Value) FGuard.emplace(Value);
  }

 private:
  T* FTarget = nullptr;
  std::optional<TComponentGuard> FGuard;
};

}  // namespace decor::platform

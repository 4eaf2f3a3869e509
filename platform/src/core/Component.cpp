/*
 * Keeps components in an ownership tree: each one holds a list of pointers to the components it
 * owns and a pointer back to its owner. The constructor enters a component in its owner's list and
 * the destructor takes it out again, so the two sides have to change together. Designing and
 * loading states travel down the same tree by recursion. Names and event bindings are plain
 * strings stored beside it.
 */
#include <DecorLabel/platform/core/Component.h>

#include <DecorLabel/platform/core/Exception.h>

#include <algorithm>
#include <cassert>

namespace decor::platform {

struct TComponent::Impl {
  // Null while nobody owns the component; only the owner's InsertComponent, RemoveComponent and
  // AbandonComponents write it.
  TComponent* FOwner = nullptr;
  std::string FName;
  std::vector<TComponent*> FComponents;
  TComponentState FComponentState;
  // Event name and handler name, in binding order.
  std::vector<std::pair<std::string, std::string>> FBoundHandlers;
  // Expires with the component; guards watch it.
  std::shared_ptr<const bool> FLifetime = std::make_shared<const bool>(true);
};

TComponent::TComponent(TComponent* AOwner) : FImpl(std::make_unique<Impl>()) {
  if (AOwner) AOwner->InsertComponent(this);
}

TComponent::~TComponent() {
  // Set before the owned components go, so that they can see from ComponentState that their owner
  // is being destroyed.
  FImpl->FComponentState.Include(csDestroying);
  // Must run while FImpl still exists, because each owned component's destructor calls back into
  // RemoveComponent here.
  DestroyComponents();
  if (FImpl->FOwner) FImpl->FOwner->RemoveComponent(this);
}

TComponent* TComponent::Components(int Index) const {
  if (Index < 0 || Index >= ComponentCount())
    throw Exception("Component index " + std::to_string(Index) + " out of bounds (count " +
                    std::to_string(ComponentCount()) + ")");
  return FImpl->FComponents[static_cast<std::size_t>(Index)];
}

TComponent* TComponent::FindComponent(const std::string& AName) const {
  // An empty name never identifies a component.
  if (AName.empty()) return nullptr;
  // Searches direct children only and compares case exactly; among equal names the one inserted
  // first wins.
  for (TComponent* C : FImpl->FComponents)
    if (C->FImpl->FName == AName) return C;
  return nullptr;
}

void TComponent::SetDesigning(bool Value) {
  if (Value)
    FImpl->FComponentState.Include(csDesigning);
  else
    FImpl->FComponentState.Exclude(csDesigning);
  for (TComponent* C : FImpl->FComponents) C->SetDesigning(Value);
}

void TComponent::BeginLoading() {
  FImpl->FComponentState.Include(csLoading);
  for (TComponent* C : FImpl->FComponents) C->BeginLoading();
}

void TComponent::EndLoading() {
  // What has been loaded already (one by one, by a reader that places their errors) or was
  // made in code meanwhile is left alone.
  if (!FImpl->FComponentState.Contains(csLoading)) return;
  // By index: a Loaded override may create further owned components.
  for (std::size_t I = 0; I < FImpl->FComponents.size(); ++I) FImpl->FComponents[I]->EndLoading();
  // Comes last, so the owned components have finished loading by now. The base Loaded clears
  // csLoading; an override that does not call it leaves the flag set, and the next EndLoading
  // would run it again.
  Loaded();
}

// Clears the flag through the whole tree without calling Loaded.
void TComponent::AbortLoading() {
  FImpl->FComponentState.Exclude(csLoading);
  for (TComponent* C : FImpl->FComponents) C->AbortLoading();
}

std::string TComponent::BoundHandler(const std::string& Event) const {
  for (const auto& [BoundEvent, Handler] : FImpl->FBoundHandlers)
    if (BoundEvent == Event) return Handler;
  return {};
}

void TComponent::SetBoundHandler(const std::string& Event, const std::string& Handler) {
  for (auto& [BoundEvent, Bound] : FImpl->FBoundHandlers)
    if (BoundEvent == Event) {
      // Binding an event again keeps its place in the binding order.
      Bound = Handler;
      return;
    }
  FImpl->FBoundHandlers.emplace_back(Event, Handler);
}

// Deletes from the back, so the component inserted last goes first. The loop ends only because
// every deletion shortens the list, which needs FOwner to be still set.
void TComponent::DestroyComponents() {
  // Each destructor takes its component out of the list (RemoveComponent).
  while (!FImpl->FComponents.empty()) delete FImpl->FComponents.back();
}

// Lets the components go without deleting them. Their owner pointers are cleared so that their
// destructors no longer call RemoveComponent here; from then on something else has to delete them.
void TComponent::AbandonComponents() {
  for (TComponent* C : FImpl->FComponents) C->FImpl->FOwner = nullptr;
  FImpl->FComponents.clear();
}

void TComponent::Loaded() { FImpl->FComponentState.Exclude(csLoading); }

// Expects C to have no owner yet, since nothing here takes it out of another list.
void TComponent::InsertComponent(TComponent* C) {
  C->FImpl->FOwner = this;
  FImpl->FComponents.push_back(C);
}

void TComponent::RemoveComponent(TComponent* C) {
  const auto It = std::find(FImpl->FComponents.begin(), FImpl->FComponents.end(), C);
  assert(It != FImpl->FComponents.end() && "RemoveComponent of a component not owned");
  FImpl->FComponents.erase(It);
  C->FImpl->FOwner = nullptr;
}

TComponent* TComponent::Owner() const { return FImpl->FOwner; }
const std::string& TComponent::Name() const { return FImpl->FName; }
void TComponent::SetName(const std::string& Value) { FImpl->FName = Value; }
int TComponent::ComponentCount() const { return static_cast<int>(FImpl->FComponents.size()); }
TComponentState TComponent::ComponentState() const { return FImpl->FComponentState; }

// C is dereferenced at once, so it must be a live component when the guard is made.
TComponentGuard::TComponentGuard(const TComponent* C) : FLifetime(C->FImpl->FLifetime) {}

}  // namespace decor::platform

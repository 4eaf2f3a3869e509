#include <DecorLabel/platform/core/Component.h>

#include <DecorLabel/platform/core/Exception.h>

#include <algorithm>
#include <cassert>

namespace decor::platform {

TComponent::TComponent(TComponent* AOwner) {
  if (AOwner) AOwner->InsertComponent(this);
}

TComponent::~TComponent() {
  FComponentState.Include(csDestroying);
  DestroyComponents();
  if (FOwner) FOwner->RemoveComponent(this);
}

TComponent* TComponent::Components(int Index) const {
  if (Index < 0 || Index >= ComponentCount())
    throw Exception("Component index " + std::to_string(Index) + " out of bounds (count " +
                    std::to_string(ComponentCount()) + ")");
  return FComponents[static_cast<std::size_t>(Index)];
}

TComponent* TComponent::FindComponent(const std::string& AName) const {
  // An empty name never identifies a component.
  if (AName.empty()) return nullptr;
  for (TComponent* C : FComponents)
    if (C->FName == AName) return C;
  return nullptr;
}

void TComponent::SetDesigning(bool Value) {
  if (Value)
    FComponentState.Include(csDesigning);
  else
    FComponentState.Exclude(csDesigning);
  for (TComponent* C : FComponents) C->SetDesigning(Value);
}

void TComponent::BeginLoading() {
  FComponentState.Include(csLoading);
  for (TComponent* C : FComponents) C->BeginLoading();
}

void TComponent::EndLoading() {
  // What has been loaded already (one by one, by a reader that places their errors) or was
  // made in code meanwhile is left alone.
  if (!FComponentState.Contains(csLoading)) return;
  // By index: a Loaded override may create further owned components.
  for (std::size_t I = 0; I < FComponents.size(); ++I) FComponents[I]->EndLoading();
  Loaded();
}

void TComponent::AbortLoading() {
  FComponentState.Exclude(csLoading);
  for (TComponent* C : FComponents) C->AbortLoading();
}

std::string TComponent::BoundHandler(const std::string& Event) const {
  for (const auto& [BoundEvent, Handler] : FBoundHandlers)
    if (BoundEvent == Event) return Handler;
  return {};
}

void TComponent::SetBoundHandler(const std::string& Event, const std::string& Handler) {
  for (auto& [BoundEvent, Bound] : FBoundHandlers)
    if (BoundEvent == Event) {
      Bound = Handler;
      return;
    }
  FBoundHandlers.emplace_back(Event, Handler);
}

void TComponent::DestroyComponents() {
  // Each destructor takes its component out of FComponents (RemoveComponent).
  while (!FComponents.empty()) delete FComponents.back();
}

void TComponent::AbandonComponents() {
  for (TComponent* C : FComponents) C->FOwner = nullptr;
  FComponents.clear();
}

void TComponent::Loaded() { FComponentState.Exclude(csLoading); }

void TComponent::InsertComponent(TComponent* C) {
  C->FOwner = this;
  FComponents.push_back(C);
}

void TComponent::RemoveComponent(TComponent* C) {
  const auto It = std::find(FComponents.begin(), FComponents.end(), C);
  assert(It != FComponents.end() && "RemoveComponent of a component not owned");
  FComponents.erase(It);
  C->FOwner = nullptr;
}

}  // namespace decor::platform

/*
 * Each component registers with its owner when it is constructed, and on destruction it deletes
 * its own components, newest first, before leaving its owner's list. Loading notifications run
 * over the owned list in creation order.
 */
#include "framework/Component.h"

#include <algorithm>

namespace corvane {

TComponent::TComponent(TComponent* owner) : owner_(owner) {
  if (owner_) {
    designing_ = owner_->designing_;
    loading_ = owner_->loading_;
    owner_->InsertComponent(this);
  }
}

TComponent::~TComponent() {
  DestroyComponents();
  if (owner_) owner_->RemoveComponent(this);
}

void TComponent::DestroyComponents() {
  destroying_ = true;
  while (!components_.empty()) {
    TComponent* last = components_.back();
    components_.pop_back();
    // Cleared so that the child's destructor does not try to remove itself from this list.
    last->owner_ = nullptr;
    delete last;
  }
  destroying_ = false;
}

TComponent* TComponent::FindComponent(const std::string& name) const {
  for (TComponent* component : components_)
    if (component->Name() == name) return component;
  return nullptr;
}

void TComponent::RemoveComponent(TComponent* component) {
  // While DestroyComponents pops entries, children that are being deleted must not edit the
  // vector.
  if (destroying_) return;
  components_.erase(std::remove(components_.begin(), components_.end(), component),
                    components_.end());
}

void TComponent::BeginLoadingComponents() { loading_ = true; }

void TComponent::EndLoadingComponents() {
  // A copy: a Loaded handler may create further components.
  const std::vector<TComponent*> loaded = components_;
  for (TComponent* component : loaded) component->Loaded();
  // The owner's own Loaded runs last, after every child's.
  Loaded();
}

}  // namespace corvane

#pragma once
// Components: objects with an owner, a name and a life tied to their owner.

#include <functional>
#include <string>
#include <vector>

namespace corvane {

class TObject {
 public:
  virtual ~TObject() = default;
};

// A bound callback that receives only the sender. An unset event is skipped.
using TNotifyEvent = std::function<void(TObject* sender)>;

inline void Raise(const TNotifyEvent& event, TObject* sender) {
  if (event) event(sender);
}

class TComponent : public TObject {
 public:
  // The owner destroys this component with itself; nullptr for a root.
  explicit TComponent(TComponent* owner);
  ~TComponent() override;
  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;

  const std::string& Name() const { return name_; }
  void SetName(const std::string& name) { name_ = name; }
  TComponent* Owner() const { return owner_; }
  const std::vector<TComponent*>& Components() const { return components_; }
  TComponent* FindComponent(const std::string& name) const;

  // Design time is the state of a component placed in a form designer. The
  // program has none, so the flag is never set while it runs; it is taken over
  // from the owner at construction.
  bool Designing() const { return designing_; }
  // True while the owner's layout is being applied.
  bool Loading() const { return loading_; }

  // End-of-loading notification: called once, after the whole layout of the
  // owning form has been applied.
  virtual void Loaded() { loading_ = false; }

 protected:
  void SetDesigning(bool designing) { designing_ = designing; }
  // Destroys the owned components, newest first. Destructors that need their
  // components gone while the rest of the object is still whole call it early.
  void DestroyComponents();
  // A form marks itself as loading, creates its components (which take the
  // mark over), then calls Loaded on each of them in creation order.
  void BeginLoadingComponents();
  void EndLoadingComponents();

 private:
  void InsertComponent(TComponent* component) { components_.push_back(component); }
  void RemoveComponent(TComponent* component);

  std::string name_;
  TComponent* owner_;                    // not owned
  std::vector<TComponent*> components_;  // owned, in creation order
  bool designing_ = false;
  bool loading_ = false;
  bool destroying_ = false;
};

}  // namespace corvane

#pragma once
// Hooks installed into one of the application's hook slots (a replaceable
// callback), with a registration that takes the hook back again.

#include <functional>
#include <memory>
#include <utility>

namespace corvane {

// Owns one installed hook. Removing it (or destroying the registration) puts
// back the hook it replaced when the slot still holds this one; when another
// hook was installed over it meanwhile, this one is switched off where it
// stands, so that nobody who chained to it can reach its owner any more.
class THookRegistration {
 public:
  THookRegistration() = default;
  explicit THookRegistration(std::function<void()> remove) : remove_(std::move(remove)) {}
  ~THookRegistration() { Remove(); }
  THookRegistration(THookRegistration&& other) noexcept : remove_(std::move(other.remove_)) {
    other.remove_ = nullptr;
  }
  THookRegistration& operator=(THookRegistration&& other) noexcept {
    if (this != &other) {
      Remove();
      remove_ = std::move(other.remove_);
      other.remove_ = nullptr;
    }
    return *this;
  }
  THookRegistration(const THookRegistration&) = delete;
  THookRegistration& operator=(const THookRegistration&) = delete;

  bool Installed() const { return static_cast<bool>(remove_); }
  void Remove() {
    if (!remove_) return;
    const std::function<void()> remove = std::move(remove_);
    remove_ = nullptr;
    remove();
  }

 private:
  std::function<void()> remove_;
};

namespace hooks_detail {

// Keeps the hook argument out of template deduction, so that a lambda fits.
template <class T>
struct NonDeduced {
  using type = T;
};

// What a slot holds while a hook is installed: the hook and its on switch.
template <class... Args>
struct InstalledHook {
  std::shared_ptr<bool> live;
  std::function<void(Args...)> hook;
  void operator()(Args... args) const {
    if (*live) hook(std::forward<Args>(args)...);
  }
};

}  // namespace hooks_detail

// Installs hook into slot in place of what the slot holds. The slot must
// outlive the registration (the application outlives its components).
template <class... Args>
THookRegistration InstallHook(
    std::function<void(Args...)>& slot,
    typename hooks_detail::NonDeduced<std::function<void(Args...)>>::type hook) {
  using Installed = hooks_detail::InstalledHook<Args...>;
  auto live = std::make_shared<bool>(true);
  std::function<void(Args...)> previous = slot;
  slot = Installed{live, std::move(hook)};
  return THookRegistration([&slot, live, previous]() {
    *live = false;
    const Installed* current = slot.template target<Installed>();
    if (current && current->live == live) slot = previous;
  });
}

}  // namespace corvane

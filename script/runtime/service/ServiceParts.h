// The services a service object holds for later families (HTTP answers, mail, host services):
// each is made on first use and lives as long as its service object.
#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>

namespace zr::runtime {

class TServiceParts final {
 public:
  // The part of type T (any default-constructible class), made on first use. A part with
  // a Reset() member has it called when the service object goes back to the pool.
  template <typename T>
  T& Part() {
    auto& slot = parts_[std::type_index(typeid(T))];
    if (!slot) slot = std::make_unique<Holder<T>>();
    return static_cast<Holder<T>&>(*slot).value;
  }
  template <typename T>
  T* Find() const {
    const auto it = parts_.find(std::type_index(typeid(T)));
    return it == parts_.end() ? nullptr : &static_cast<Holder<T>&>(*it->second).value;
  }
  void ResetAll() {
    for (auto& [type, part] : parts_) part->Reset();
  }
  void Clear() { parts_.clear(); }

 private:
  struct IHolder {
    virtual ~IHolder() = default;
    virtual void Reset() = 0;
  };
  template <typename T>
  struct Holder final : IHolder {
    T value;
    void Reset() override {
      if constexpr (requires { value.Reset(); }) value.Reset();
    }
  };

  std::unordered_map<std::type_index, std::unique_ptr<IHolder>> parts_;
};

}  // namespace zr::runtime

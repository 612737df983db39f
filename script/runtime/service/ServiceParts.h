// The services a service object holds for later families (HTTP answers, mail, host services):
// each is made on first use and lives as long as its service object.
#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>

namespace zr::runtime {

// A service held by a service object; Reset runs when the object goes back to the pool.
class IServicePart {
 public:
  virtual ~IServicePart() = default;
  virtual void Reset() {}
};

class TServiceParts final {
 public:
  // The part of type T (derived from IServicePart, default-constructible), made on first use.
  template <typename T>
  T& Part() {
    auto& slot = parts_[std::type_index(typeid(T))];
    if (!slot) slot = std::make_unique<T>();
    return static_cast<T&>(*slot);
  }
  template <typename T>
  T* Find() const {
    const auto it = parts_.find(std::type_index(typeid(T)));
    return it == parts_.end() ? nullptr : static_cast<T*>(it->second.get());
  }
  void ResetAll() {
    for (auto& [type, part] : parts_) part->Reset();
  }
  void Clear() { parts_.clear(); }

 private:
  std::unordered_map<std::type_index, std::unique_ptr<IServicePart>> parts_;
};

}  // namespace zr::runtime

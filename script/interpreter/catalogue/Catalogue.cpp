// Name look-up and platform rule over the catalogue table.
#include "script/interpreter/catalogue/Catalogue.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace zr::interp::catalogue {
namespace {

constexpr QLatin1StringView kPlatformListAll("ALL");

constexpr char16_t AsciiLower(char16_t c) {
  return (c >= u'A' && c <= u'Z') ? char16_t(c + (u'a' - u'A')) : c;
}

// FNV-1a over the ASCII-lowered UTF-16 units, so that any letter case of a name lands in the same
// slot. View is QStringView or QLatin1StringView.
template <typename View>
std::uint32_t NameHash(View name) {
  std::uint32_t h = 2166136261u;
  for (qsizetype i = 0; i < name.size(); ++i) {
    h ^= AsciiLower(name.at(i).unicode());
    h *= 16777619u;
  }
  return h;
}

template <typename View>
bool SameName(View name, const char* entryName) {
  if (std::size_t(name.size()) != std::strlen(entryName)) return false;
  for (qsizetype i = 0; i < name.size(); ++i) {
    if (AsciiLower(name.at(i).unicode()) != AsciiLower(static_cast<unsigned char>(entryName[i])))
      return false;
  }
  return true;
}

template <typename View>
bool ListAllows(View platformList, QStringView platform) {
  if (platformList.compare(kPlatformListAll, Qt::CaseInsensitive) == 0) return true;
  qsizetype from = 0;
  for (;;) {
    const qsizetype comma = platformList.indexOf(u',', from);
    const View item = platformList.sliced(from, (comma < 0 ? platformList.size() : comma) - from);
    if (item.compare(platform, Qt::CaseInsensitive) == 0) return true;
    if (comma < 0) return false;
    from = comma + 1;
  }
}

// Open addressing, linear probing; a slot holds entry index + 1, 0 when free. Only the first entry
// of a name is indexed, so a look-up answers what a scan from the start would.
class NameIndex final {
 public:
  static constexpr std::size_t kSlots = 2048;  // power of two, over four times the entry count

  NameIndex() {
    const auto entries = Entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
      const QLatin1StringView name(entries[i].name);
      if (Find(name) < 0) Insert(name, int(i));
    }
  }

  template <typename View>
  int Find(View name) const {
    const auto entries = Entries();
    for (std::size_t s = NameHash(name) & (kSlots - 1);; s = (s + 1) & (kSlots - 1)) {
      const int stored = slots_[s];
      if (stored == 0) return -1;
      if (SameName(name, entries[stored - 1].name)) return stored - 1;
    }
  }

 private:
  void Insert(QLatin1StringView name, int index) {
    std::size_t s = NameHash(name) & (kSlots - 1);
    while (slots_[s] != 0) s = (s + 1) & (kSlots - 1);
    slots_[s] = std::uint16_t(index + 1);
  }

  std::array<std::uint16_t, kSlots> slots_{};
};

const NameIndex& Index() {
  static const NameIndex index;  // built once, thread-safe
  return index;
}

}  // namespace

int Count() {
  return int(Entries().size());
}

const CatalogueEntry& Entry(int index) {
  return Entries()[std::size_t(index)];
}

int IndexOf(QStringView name) {
  return Index().Find(name);
}

int IndexOf(QLatin1StringView name) {
  return Index().Find(name);
}

bool PlatformListAllows(QStringView platformList, QStringView platform) {
  return ListAllows(platformList, platform);
}

bool IsAllowedOn(int index, QStringView platform) {
  return ListAllows(QLatin1StringView(Entry(index).platforms), platform);
}

}  // namespace zr::interp::catalogue

// The inquiry editor's controls as data: which save slot each one feeds and
// which reply slot fills it again, for the texts, flags and option lists.
#pragma once

#include <QString>
#include <span>

#include "apps/record/AccessPointEnums.h"

namespace zr::apps::inquiry {

// An edit or memo whose text travels unchanged.
struct TTextControl {
  QString Control;
  int SaveSlot;  // -1: shown only
  int ReplySlot;
};

// How a flag reads its reply slot.
enum class TFlagRead {
  ExactlyOne,  // on for exactly "1"
  UnlessZero,  // on for anything but "0"
  None,        // not read back: the default
};

struct TFlagControl {
  QString Control;
  int SaveSlot;
  int ReplySlot;
  bool Default;
  TFlagRead Read;
};

// An option list whose position travels; Fallback is the position taken when
// the reply does not convert (-1: the list keeps its choice).
struct TIndexControl {
  QString Control;
  TAccessPointEnum Enum;
  int Fallback;
};

std::span<const TTextControl> TextControls();
std::span<const TFlagControl> FlagControls();
std::span<const TIndexControl> IndexControls();

// Slots every inquiry save sends with a fixed text.
struct TFixedSlot {
  int SaveSlot;
  const char* Text;
};
std::span<const TFixedSlot> FixedSlots();

}  // namespace zr::apps::inquiry

// A vote service as the editor holds it: its controls as one table of save
// slot, reply slot, kind and fallback, filled from a load reply and turned
// into the 132 save slots (the items table writes its own).
#pragma once

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QTime>
#include <array>
#include <optional>
#include <span>

#include "apps/inquiry/InquiryForm.h"
#include "apps/inquiry/ServiceRecord.h"
#include "apps/record/AccessPointValues.h"
#include "core/request/RequestResult.h"
#include "platform/settings/RegionalSettings.h"

namespace zr::votes {

using apps::inquiry::TChoice;
using apps::inquiry::TValidation;

enum class TVoteKind {
  Text,            // travels as typed
  Flag,            // on for exactly "1"
  FlagUnlessZero,  // on unless "0"
  Index,           // a chooser's position
};

struct TVoteField {
  const char* Control;
  TVoteKind Kind;
  int Save;   // -1: shown only
  int Reply;  // -1: not read back
  // Flag: the state before the reply is read. Index: the position taken when
  // the reply does not convert, -1 to keep the choice.
  int Fallback = 0;
  int Count = 0;  // Index: the chooser's entries
};

std::span<const TVoteField> VoteFields();

// Every display option on until a load says otherwise.
struct TVoteRecord : apps::inquiry::TServiceRecord {
  TVoteRecord() { DisplayOptions = {true, true, true, true, true}; }
};

// What filling and saving read besides the record.
struct TVoteContext {
  qint64 ID = 0;
  qint64 AccountID = 0;
  QStringList AppIDs;
  QDate Today;
  QTime Now;
  settings::FormatSettings Format;
};

// The display step of an "OK" load reply, but the items table.
void FillVoteRecord(TVoteRecord& record, const core::Reply& reply, const TVoteContext& ctx);

std::optional<TValidation> ValidateVote(const TVoteRecord& record);
// A rate that is no 32-bit integer becomes "0"; true when it changed.
bool NormaliseRate(TVoteRecord& record);
// The save drops backquotes: true when one of the scripts holds one.
bool ScriptsHoldBackquote(const TVoteRecord& record);
// The 132 slots but the items'; none when no access code or no application
// is chosen.
std::optional<QStringList> VoteSaveSlots(const TVoteRecord& record, const TVoteContext& ctx);

// An imported file's text lines (at most apps::inquiry::kMaxImportBytes of it)
// without CR, empty lines skipped.
QStringList ImportedLines(const QByteArray& bytes);

}  // namespace zr::votes

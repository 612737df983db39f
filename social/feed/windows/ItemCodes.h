// What an activity item's actions report to the social page it sits on, and
// the page's dispatcher codes that act on items and comment blocks.
#pragma once

#include <QObject>
#include <functional>
#include <memory>

namespace zr::core {
struct TSocialRecords;
}

namespace zr::social::feed {

class TDataRepeaterSocialActitity;
struct TAcceptPhotoResult;
struct TGroupJoinResult;
struct TCommentServices;

using TLoadSocialRecords = std::function<void(std::shared_ptr<core::TSocialRecords>)>;

// The subscription from the item's button; its report is code 14.
void SubscribeFromItem(TDataRepeaterSocialActitity& item, const TLoadSocialRecords& load);
// Main thread: the accepted picture becomes the session's and the page's,
// then code 25 reaches the page (also without an answer).
void AcceptedPhoto(TDataRepeaterSocialActitity& item, const TAcceptPhotoResult& result);
// Main thread, after a completed exchange: code 28 to the page.
void JoinedGroup(TDataRepeaterSocialActitity& item, const TGroupJoinResult& result);

// Registers the item and comment codes once on `form`, a social page or the
// answers stand-in; nothing for another form.
void RegisterItemCodesOnce(QObject* form, const TCommentServices& services);

}  // namespace zr::social::feed

// The loader's functions: which command fills which lists.
#include "core/signin/ThreadedListsExecute.h"

#include <optional>
#include <stdexcept>

#include "core/login/Login.h"
#include "core/login/ReferenceListLoads.h"
#include "core/login/SessionRequestContext.h"
#include "core/request/ServerObject.h"
#include "core/session/MessagesQueue.h"
#include "platform/threads/PoolTask.h"

namespace zr::core::signin {
namespace {

using L = TRefList;

QString Id(qint64 value) {
  return QString::number(value);
}

// With `on` false the result is empty and no top item is added. With it true, the same "*" goes
// into each list passed, so lists read side by side keep matching indexes.
std::vector<TTopItem> Stars(bool on, std::initializer_list<TRefList> lists) {
  std::vector<TTopItem> items;
  if (on)
    for (TRefList list : lists) items.push_back({list, QStringLiteral("*")});
  return items;
}

// The reply, or the failure as an exception: a load that got no answer ends
// with the offline notice.
Reply RequireReply(TServerObject& server, const QString& command, const QStringList& slotList) {
  // Callers never see an empty result: the error message travels as an exception, through
  // RunFunction, up to the catch in Execute.
  RequestResult result = server.Request(command, slotList);
  if (!result) throw std::runtime_error(result.Error().message.toStdString());
  return std::move(*result);
}

// The session-list functions as fills; none for the others.
std::optional<TListsFill> SessionFill(const TLogin& session, const TListsLoad& load) {
  // The identity is read once, so the account and the business sector used below come from the
  // same moment even if the session changes meanwhile.
  const TSessionIdentity id = session.Identity.Get();
  const QString account = Id(id.AccountID);
  const bool star = load.GPVar == 1;
  switch (load.FunctionID) {
    case 3:
      // All four lists get an empty top item, not just the names, so that a country and its code
      // still share one index.
      return TListsFill{"ZR_COUNTRIES",
                        {},
                        {{L::CountriesAll, 1, 0},
                         {L::CountriesCodeAll, 2, 0},
                         {L::CountriesUsed, 6, 5},
                         {L::CountriesCodeUsed, 7, 5}},
                        {{L::CountriesAll, {}},
                         {L::CountriesCodeAll, {}},
                         {L::CountriesUsed, {}},
                         {L::CountriesCodeUsed, {}}}};
    case 4:
      return TListsFill{"ZR_CURRNCIES",
                        {account, {}},
                        {{L::CurrenciesAll, 2, 3}, {L::CurrenciesUsed, 1, 0}},
                        {{L::CurrenciesAll, {}}, {L::CurrenciesUsed, {}}}};
    case 5:
      return TListsFill{"ZR_BUSINESSSECTORS",
                        {},
                        {{L::BusinessSectorsAll, 1, 0},
                         {L::BusinessSectorsIDAll, 2, 0},
                         {L::BusinessSectorsUsed, 4, 3},
                         {L::BusinessSectorsIDUsed, 5, 3}},
                        {}};
    case 6:
      return TListsFill{"ZR_PRODUCTS_FAMILLIES",
                        {Id(id.AccountBusinessSector), account, load.Initials1},
                        {{L::ProdFamilliesAll, 1, 0},
                         {L::ProdFamilliesIDAll, 2, 0},
                         {L::ProdFamilliesUsed, 4, 3},
                         {L::ProdFamilliesIDUsed, 5, 3}},
                        Stars(star, {L::ProdFamilliesAll, L::ProdFamilliesIDAll,
                                     L::ProdFamilliesUsed, L::ProdFamilliesIDUsed})};
    case 7:
      return TListsFill{"ZR_PRODUCTS_CATEGORIES",
                        {{}, account, load.Initials1},
                        {{L::ProdCategoriesAll, 1, 0}, {L::ProdCategoriesUsed, 4, 3}},
                        Stars(star, {L::ProdCategoriesAll, L::ProdCategoriesUsed})};
    case 8:
      return TListsFill{"ACCOUNT_PRODUCTS_PUBLISHES_LIST",
                        {account, {}, {}, {}},
                        {{L::AccountPubsIDAll, 1, 0}, {L::AccountPubsAll, 2, 0}},
                        Stars(star, {L::AccountPubsIDAll, L::AccountPubsAll})};
    case 9:
      return TListsFill{
          "ACCOUNT_IMAGE_ALBUMS_LIST_NOBLOCKS",
          {account, "1", "1", "0", {}, {}, {}, {}, {}, {}, {}},
          {{L::AccountAlbumsDescriptionIDAll, 2, 0}, {L::AccountAlbumsDescriptionALL, 4, 0}},
          {}};
    case 14:
      // The top entry pairs id "0" with an empty name. Dropping one of the two would shift every
      // later name against its id.
      return TListsFill{"ZR_ACCOUNT_CRM_ALL_FILES",
                        {account},
                        {{L::CRMFilesIDs, 1, 0}, {L::CRMFilesNames, 2, 0}},
                        {{L::CRMFilesIDs, QStringLiteral("0")}, {L::CRMFilesNames, {}}},
                        true};
    case 15:
      return TListsFill{"ZR_ACCOUNT_APFOLDERS_ALL_FILES",
                        {account},
                        {{L::APFoldersIDs, 1, 0}, {L::APFoldersNames, 2, 0}},
                        {}};
    // Functions handled elsewhere and unknown numbers both end here. RunFunction then has nothing
    // to fill and reports the load as done.
    default:
      return std::nullopt;
  }
}

// One relation from row `row` of the columns; a conversion failure ends
// that element where it stands.
TZRUserHeader RelationAt(const TRelations& relations, int row) {
  // Columns may be shorter than the relation count. Row 4 of a three-item column reads as an empty
  // string instead of running past the end.
  const auto cell = [&](int column) {
    const QStringList& list = relations.FieldsContacts[size_t(column)];
    return row < list.size() ? list[row] : QString();
  };
  TZRUserHeader header;
  // The name is set before any number is converted, so it survives every early return. If cell 2
  // fails, for instance, the header has its name and AccountID, while the user, the images and the
  // end points keep their defaults.
  header.AccountHolderName = cell(15);
  const auto account = SlotToInt64(cell(7));
  if (!account) return header;
  header.AccountID = *account;
  const auto user = SlotToInt64(cell(2));
  if (!user) return header;
  header.UserID = *user;
  const auto userImage = SlotToInt64(cell(13));
  if (!userImage) return header;
  header.UserProfileImageID = *userImage;
  const auto accountImage = SlotToInt64(cell(14));
  if (!accountImage) return header;
  header.AccountProfileImageID = *accountImage;
  // The end points are reached only when all four numbers converted.
  header.SIPLocalEndPoint = cell(21);
  header.SIPPublicEndPoint = cell(22);
  return header;
}

// Function 11: relations and contacts. False when the reply lacks a slot.
bool LoadRelations(TLogin& session, TServerObject& server) {
  // Works on a copy that is written back twice: once with the columns emptied, before the request,
  // and once with the result. Readers therefore find empty columns while the request runs, and
  // still do if it throws. Column 0 is left alone, as the reply's slot 0 holds the count and not a
  // column.
  TRelations relations = session.ReferenceLists.Relations();
  for (int i = 1; i < TRelations::kFieldsContacts; ++i) relations.FieldsContacts[size_t(i)].clear();
  session.ReferenceLists.SetRelations(relations);
  QStringList request(15);
  request[0] = Id(session.Identity.Get().UserIDRoot);
  request[1] = QStringLiteral("1");
  request[2] = QStringLiteral("0");
  const Reply reply = RequireReply(server, QStringLiteral("GET_RELATIONS_CONTACTS_LIST"), request);
  const QStringList& buffer = reply.Slots();
  const auto count = reply.Int(0);
  bool ok = count.has_value();
  if (ok) relations.NBRelations = *count;
  // Stops at the first column that cannot be unpacked; the columns after it stay empty.
  for (int i = 1; ok && i < TRelations::kFieldsContacts; ++i)
    ok = UnpackColumn(buffer, i, 0, relations.FieldsContacts[size_t(i)]);
  if (ok) {
    // One element more than the count is allocated: three relations give four elements, the last
    // left at its default. A negative count is taken as 0, which gives a single default element
    // and no pass through the loop.
    relations.ZRRelations.assign(size_t(std::max(relations.NBRelations, 0) + 1), {});
    for (int row = 0; row < relations.NBRelations; ++row)
      relations.ZRRelations[size_t(row)] = RelationAt(relations, row);
  }
  // Written back on failure too, with whatever columns were unpacked by then. The false return
  // makes RunFunction throw, so the form gets the offline notice.
  session.ReferenceLists.SetRelations(std::move(relations));
  return ok;
}

// Functions 1 and 2: the caller's lists. False when nothing was to be sent.
bool LoadSearch(TServerObject& server, const TListsLoad& load) {
  const bool countries = load.FunctionID == 1;
  // The text that must not be empty differs: function 1 searches by Initials1, function 2 by
  // Initials2 with Initials1 sent ahead of it.
  const QString& search = countries ? load.Initials1 : load.Initials2;
  // An empty search empties the first list without asking the server. The false return becomes
  // kMsgNotCarriedOut, which sets this case apart from a search that was sent.
  if (search.isEmpty()) {
    if (load.ListValues1) load.ListValues1->Set({});
    return false;
  }
  const Reply reply = RequireReply(
      server, countries ? QStringLiteral("COUNTRIES_ZR") : QStringLiteral("COUNTRY_CITIES_ZR"),
      countries ? QStringList{Id(load.GPVar), load.Initials1}
                : QStringList{load.Initials1, load.Initials2});
  const QStringList& buffer = reply.Slots();
  QStringList values;
  if (!UnpackColumn(buffer, 1, 0, values)) throw std::runtime_error("no list in the reply");
  // The first list is already replaced when the second column is unpacked. If that fails, the
  // caller holds a new first list and an old second one, together with the offline notice.
  if (load.ListValues1) load.ListValues1->Set(values);
  if (countries && load.ListValues2) {
    if (!UnpackColumn(buffer, 2, 0, values)) throw std::runtime_error("no list in the reply");
    load.ListValues2->Set(values);
  }
  return true;
}

// Runs the function; the notice to post.
TListsLoadNotice RunFunction(TLogin& session, TServerObject& server, const TListsLoad& load) {
  const TListsLoadNotice done{load.PostVar1, load.PostVar2};
  switch (load.FunctionID) {
    case 1:
    case 2:
      // PostVar1 is kept, so the form can still tell which of its loads the answer belongs to.
      return LoadSearch(server, load) ? done : TListsLoadNotice{load.PostVar1, kMsgNotCarriedOut};
    case 11:
      if (!LoadRelations(session, server)) throw std::runtime_error("no relations in the reply");
      return done;
    case 12:
      // These two calls go through the session and do not use the connection opened by Execute.
      session.LoadCountries();
      session.LoadBusinessSectors();
      return done;
    default:
      // The fill runs only when SessionFill returned one; the condition's order matters, since
      // `*fill` must not be read when it is empty.
      if (const auto fill = SessionFill(session, load);
          fill && !FillReferenceLists(session.ReferenceLists, server, *fill))
        throw std::runtime_error("no list in the reply");
      return done;
  }
}

}  // namespace

TListsLoadNotice TZRThreadedListsExecute::Execute(TLogin& session, const TListsLoad& load) {
  // The notice starts as offline and is replaced only when RunFunction returns. A refused
  // connection, an exception and an unusable reply thus end alike.
  const TListsLoadNotice offline{kMsgOfflineLoad, kMsgOffline};
  TListsLoadNotice notice = offline;
  try {
    TServerObject server{SessionRequestContext(session)};
    if (server.ServerConnect()) notice = RunFunction(session, server, load);
  } catch (...) {
    notice = offline;
  }
  // Posted on success and failure alike, so a form waiting for its load gets an answer either way.
  // PostForm is a QPointer: if the form was destroyed during the load, the pointer handed over
  // here is null.
  session.ZRPostMessage(load.PostForm.data(), notice.VarInt1, notice.VarInt2, {}, {});
  return notice;
}

void TZRThreadedListsExecute::Create(TListsLoad load) {
  // The task owns its copy of the load, which keeps the shared lists alive until it ends, even if
  // the caller has let go of them.
  threads::StartInGlobalPool([load = std::move(load)] { Execute(Login(), load); });
}

}  // namespace zr::core::signin

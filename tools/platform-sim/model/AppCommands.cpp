// Applications and the USSD access points inside them: lists, records,
// saves, deletes and copies.
#include <QRegularExpression>
#include <algorithm>
#include <optional>
#include <utility>

#include "tools/platform-sim/model/ModelCommands.h"
#include "tools/platform-sim/model/ReplyShape.h"

namespace zr::sim {
namespace {

// Answers requests about applications, their versions and the access points inside them, turning
// SQL rows into replies laid out by slot number. Before an existing row is changed or deleted, a
// query checks that it is there. An access point's record is kept in two places: some fields in
// columns of access_points, the rest as rows of access_point_settings keyed by load slot. The save
// walks a table of slot pairs chosen by kind and writes each value to one place or the other; the
// load merges both into one reply. The registration builds the save's slot list from the same
// tables.
constexpr int kPageSlot = 12, kPagesSlot = 19;
constexpr int kFoldersPageSize = 4, kAccessPointsPageSize = 3;
// One more than the highest load slot in the tables below, 121, so each of their load slots is a
// valid index of the reply.
constexpr int kRecordSlots = 122;
constexpr int kFileText = 11;  // the load reply slot of an access point's text

QString AppNow(const DemoModel& model) {
  return model.Now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// A request's text bound as text: an absent slot is "", never NULL.
QString Typed(const QString& text) {
  return text.isNull() ? QStringLiteral("") : text.trimmed();
}

// Only the exact text "1" switches a flag on; blank, "true" or " 1" all give "0".
QString AppFlag(const QString& text) {
  return text == u"1" ? QStringLiteral("1") : QStringLiteral("0");
}

// A list reply: the row count, `columns` columns from slot 1, the pages in slot 19.
QStringList PagedList(const ModelRows& all, const QString& pageSlot, int size, int columns) {
  // A blank, zero or negative page number becomes page 1.
  const ModelRows page = PageOf(all, std::max(1, pageSlot.toInt()), size);
  QStringList reply{QString::number(page.size())};
  reply += ListColumns(page, columns);
  while (reply.size() <= kPagesSlot) reply.append(QString());
  // Slot 19 falls inside the column range when a list has more than 18 columns. Both lists that
  // use this select a blank as their nineteenth column, so the page count overwrites nothing. An
  // empty list reports 0 pages.
  reply[kPagesSlot] = QString::number(all.isEmpty() ? 0 : PageCount(all.size(), size));
  return reply;
}

// Id and account are tested in one query, so another account's application looks the same as one
// that does not exist.
bool OwnsApplication(DemoModel& model, qint64 application, qint64 account) {
  return model.Count(
             QStringLiteral("SELECT COUNT(*) FROM applications WHERE id = ? AND account = ?"),
             {application, account}) > 0;
}

// ---- Applications ------------------------------------------------------------

// Request: 0 the account. Reply: 0 the rows, 1 the ids, 2 the names.
ModelAnswer AllApplications(DemoModel& model, const QStringList& s) {
  const ModelRows apps =
      model.Rows(QStringLiteral("SELECT id, name FROM applications WHERE account = ? ORDER BY id"),
                 {s.value(0).toLongLong()});
  return {QStringList{QString::number(apps.size())} + ListColumns(apps, 2), {0}};
}

// Request: 0 the account. Reply: 0 the rows, 1 the ids, 2 the names of its customer files.
ModelAnswer AllCustomerFiles(DemoModel& model, const QStringList& s) {
  const ModelRows files =
      model.Rows(QStringLiteral("SELECT id, name FROM crm_files WHERE account = ? ORDER BY id"),
                 {s.value(0).toLongLong()});
  return {QStringList{QString::number(files.size())} + ListColumns(files, 2), {0}};
}

// Request: 0 the account, 2 the search text, 12 the page. Reply columns:
// 1 id, 2 name, 3 description, 4 disabled, 5 link, 6 created, 7 updated,
// 9 icon, 21 file type; 19 the pages.
ModelAnswer FoldersList(DemoModel& model, const QStringList& s) {
  // The search text is bound twice, once for the name and once for the description. An empty text
  // is found in any text, so it lists everything; a NULL would match nothing, which is why it goes
  // through Typed.
  const ModelRows apps = model.Rows(
      QStringLiteral("SELECT id, name, description, disabled, link, created, updated, '', icon, "
                     "'', '', '', '', '', '', '', '', '', '', '', file_type FROM applications "
                     "WHERE account = ? AND (instr(lower(name), lower(?)) > 0 "
                     "OR instr(lower(description), lower(?)) > 0) ORDER BY id"),
      {s.value(0).toLongLong(), Typed(s.value(2)), Typed(s.value(2))});
  return {PagedList(apps, s.value(kPageSlot), kFoldersPageSize, 21), {0, 2, kPageSlot}};
}

// Request: 0 the application, 1 the account. Reply: the application's record.
ModelAnswer FolderLoad(DemoModel& model, const QStringList& s) {
  const ModelRows found = model.Rows(
      QStringLiteral("SELECT name, description, disabled, icon, published, category, link, "
                     "gallery, background, version, expires, version_notes, display_type, "
                     "density, video, positions, code, inner_translation, outer_translation, "
                     "launch_mode FROM applications WHERE id = ? AND account = ?"),
      {s.value(0).toLongLong(), s.value(1).toLongLong()});
  if (found.isEmpty()) return {Refused(QStringLiteral("Application not found.")), {0, 1}};
  QStringList reply{QStringLiteral("OK")};
  // The twenty columns land in slots 1 to 20 in SELECT order, the version in slot 10 for example.
  // The save request numbers the same fields differently.
  for (const QVariant& value : found.first()) reply << PlatformText(value);
  return {reply, {0, 1}};
}

// Request (32 places): 0 the application (0: new), 1 the account, 2 name,
// 3 description, 4 disabled, 5 category, 6 version, 7 version notes,
// 8 display type, 9 density, 10 positions, 11-12 translations, 13 launch mode.
ModelAnswer FolderSave(DemoModel& model, const QStringList& s) {
  const QVector<int> keys{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
  const qint64 id = s.value(0).toLongLong(), account = s.value(1).toLongLong();
  const QString name = s.value(2).trimmed();
  if (name.isEmpty()) return {Refused(QStringLiteral("Invalid name.")), keys};
  if (s.value(5).trimmed().isEmpty() || s.value(5) == u"0")
    return {Refused(QStringLiteral("Invalid category.")), keys};
  if (id > 0 && !OwnsApplication(model, id, account))
    return {Refused(QStringLiteral("Application not found.")), keys};
  // These thirteen values must stay in the order of the names in `columns` below, because both the
  // UPDATE and the INSERT pair them by position. A blank version is stored as 1.0.0.1.
  const QVariantList values{
      name,
      Typed(s.value(3)),
      AppFlag(s.value(4)),
      s.value(5).trimmed(),
      s.value(6).trimmed().isEmpty() ? QStringLiteral("1.0.0.1") : s.value(6).trimmed(),
      Typed(s.value(7)),
      s.value(8).toInt(),
      s.value(9).toInt(),
      s.value(10).toInt(),
      AppFlag(s.value(11)),
      AppFlag(s.value(12)),
      s.value(13).toInt(),
      AppNow(model)};
  const QString columns = QStringLiteral(
      "name, description, disabled, category, version, version_notes, display_type, density, "
      "positions, inner_translation, outer_translation, launch_mode, updated");
  if (id > 0) {
    // Turns the column list into assignments: "name, description" becomes "name = ?, description",
    // and the " = ?" in the statement's own text completes the last column. The id is appended to
    // the values for the WHERE.
    QString sets = columns;
    sets.replace(QStringLiteral(","), QStringLiteral(" = ?,"));
    model.Exec(QStringLiteral("UPDATE applications SET %1 = ? WHERE id = ?").arg(sets),
               QVariantList(values) << id);
    return {{QStringLiteral("OK"), QStringLiteral("Application saved.")}, keys};
  }
  // Two placeholders stand for the account and the creation time, followed by one more for each
  // value, fifteen in all. Deriving the number from the list keeps the INSERT in step when a
  // column is added.
  if (!model.Exec(QStringLiteral("INSERT INTO applications (account, created, %1) VALUES (?, ?%2)")
                      .arg(columns, QStringLiteral(", ?").repeated(values.size())),
                  QVariantList{account, AppNow(model)} + values))
    return {Refused(model.LastError()), keys};
  const qint64 added = model.LastId();
  // The code contains the row's own id, so it can be set only once the INSERT has given one: id 12
  // gets ZR-APP-12.
  model.Exec(QStringLiteral("UPDATE applications SET code = 'ZR-APP-' || id WHERE id = ?"),
             {added});
  // For a new application slot 1 carries its id; after an update it carries a message instead.
  return {{QStringLiteral("OK"), QString::number(added)}, keys};
}

// Request: 0 the application.
ModelAnswer FolderDelete(DemoModel& model, const QStringList& s) {
  const qint64 id = s.value(0).toLongLong();
  if (model.Count(QStringLiteral("SELECT COUNT(*) FROM applications WHERE id = ?"), {id}) == 0)
    return {Refused(QStringLiteral("Application not found.")), {0}};
  // An application that still has access points is refused, so that none is left pointing to a
  // deleted row.
  if (model.Count(QStringLiteral("SELECT COUNT(*) FROM access_points WHERE application = ?"),
                  {id}) > 0)
    return {Refused(QStringLiteral("Delete the application's files first.")), {0}};
  model.Exec(QStringLiteral("DELETE FROM applications WHERE id = ?"), {id});
  return {{QStringLiteral("OK"), QStringLiteral("Application deleted.")}, {0}};
}

// Request: 0 the application, 1 the account. Reply: the version and its notes.
ModelAnswer VersionLoad(DemoModel& model, const QStringList& s) {
  const ModelRows found = model.Rows(
      QStringLiteral(
          "SELECT version, version_notes FROM applications WHERE id = ? AND account = ?"),
      {s.value(0).toLongLong(), s.value(1).toLongLong()});
  if (found.isEmpty()) return {Refused(QStringLiteral("Application not found.")), {0, 1}};
  return {
      {QStringLiteral("OK"), found.first().value(0).toString(), found.first().value(1).toString()},
      {0, 1}};
}

// Request: 0 the application, 1 the version "a.b.c.d", 2 its notes, 3 the account.
ModelAnswer VersionSave(DemoModel& model, const QStringList& s) {
  static const QRegularExpression kVersion(QStringLiteral("^\\d+\\.\\d+\\.\\d+\\.\\d+$"));
  const qint64 id = s.value(0).toLongLong();
  if (!OwnsApplication(model, id, s.value(3).toLongLong()))
    return {Refused(QStringLiteral("Application not found.")), {0, 1, 2, 3}};
  if (!kVersion.match(s.value(1)).hasMatch())
    return {Refused(QStringLiteral("Invalid version: %1").arg(s.value(1))), {0, 1, 2, 3}};
  model.Exec(QStringLiteral("UPDATE applications SET version = ?, version_notes = ?, updated = ? "
                            "WHERE id = ?"),
             {s.value(1), Typed(s.value(2)), AppNow(model), id});
  return {{QStringLiteral("OK"), QStringLiteral("Version saved.")}, {0, 1, 2, 3}};
}

// ---- Access points -------------------------------------------------------------

// Request: 0 the account, 1 the kind, 2 the search text, 3 "1" with the
// system's own lines, 4 the application, 5 the file type (empty: any), 12 the
// page. Reply columns 1-27 (19 holds the pages): 1 id, 2 name, 3
// description, 4 content type, 5 kind, 6 stop date, 7 active, 8 public, 10
// disabled, 11 authorised, 15 access code, 22 suspended, 23 application, 24
// size, 25 file type, 26 lines, 27 last update. The size (in bytes) and the
// lines are those of the file's text, so no save can set one without the other.
ModelAnswer AccessPointsList(DemoModel& model, const QStringList& s) {
  // Trimmed once here and bound twice at the end of the list, for the name and for the
  // description.
  const QString search = Typed(s.value(2));
  // The first bound value is today's date, because its placeholder sits in the SELECT list. A line
  // is active when it is neither disabled nor suspended and its stop date is missing or not yet
  // past; the stop day itself still counts. The cast to BLOB makes length count bytes. Lines are
  // line feeds plus one, so "a\nb" gives 3 - 2 + 1 = 2, and an empty text gives 0. The LEFT JOIN
  // keeps access points without a text. The file type is bound twice: as text to test for blank,
  // then as a number to compare.
  const ModelRows rows = model.Rows(
      QStringLiteral(
          "SELECT p.id, p.name, p.description, "
          "COALESCE((SELECT value FROM access_point_settings WHERE access_point = p.id AND slot = "
          "3), '0'), "
          "p.kind, p.stops, "
          "CASE WHEN p.disabled = 0 AND p.suspended = 0 AND (p.stops IS NULL OR p.stops >= ?) "
          "THEN 1 ELSE 0 END, p.public, '0', p.disabled, "
          "COALESCE((SELECT value FROM access_point_settings WHERE access_point = p.id AND slot = "
          "6), ''), "
          "'0', '0', '0', p.access_code, '', '', '', '', '', '0', p.suspended, p.application, "
          "length(CAST(COALESCE(t.value, '') AS BLOB)), p.file_type, "
          "CASE COALESCE(t.value, '') WHEN '' THEN 0 "
          "ELSE length(t.value) - length(replace(t.value, char(10), '')) + 1 END, "
          "p.updated FROM access_points p "
          "LEFT JOIN access_point_settings t ON t.access_point = p.id AND t.slot = ? "
          "WHERE p.account = ? AND p.kind = ? AND p.application = ? AND (p.system = 0 OR ? = '1') "
          "AND (? = '' OR p.file_type = ?) "
          "AND (instr(lower(p.name), lower(?)) > 0 OR instr(lower(p.description), lower(?)) > 0) "
          "ORDER BY p.id"),
      {model.Today().toString(Qt::ISODate), kFileText, s.value(0).toLongLong(), s.value(1).toInt(),
       s.value(4).toLongLong(), Typed(s.value(3)), Typed(s.value(5)), s.value(5).toInt(), search,
       search});
  return {PagedList(rows, s.value(kPageSlot), kAccessPointsPageSize, 27),
          {0, 1, 2, 3, 4, 5, kPageSlot}};
}

// The save slot each load reply slot returns: the inquiry editor's record.
const QList<std::pair<int, int>>& InquirySlots() {
  // Each pair is {save slot, load slot}. {4, 11} sends the request's slot 4 to load slot 11, the
  // file's text, kept as a settings row; {24, 27} leads to the access code's column. A place that
  // is not in the table is not written by the save, so a new field of the editor needs a pair
  // here. The list is static because callers keep references and pointers to it.
  static const QList<std::pair<int, int>> places{
      {2, 1},     {3, 2},     {4, 11},    {5, 3},     {6, 9},     {7, 4},     {8, 7},
      {9, 8},     {11, 6},    {12, 14},   {14, 15},   {22, 22},   {23, 5},    {24, 27},
      {25, 28},   {26, 29},   {27, 30},   {28, 31},   {29, 32},   {30, 33},   {31, 34},
      {32, 35},   {35, 56},   {36, 41},   {37, 42},   {38, 43},   {39, 44},   {41, 46},
      {42, 47},   {43, 48},   {44, 49},   {45, 50},   {46, 51},   {47, 52},   {48, 40},
      {49, 57},   {50, 58},   {51, 59},   {52, 60},   {53, 61},   {55, 63},   {56, 64},
      {57, 65},   {58, 66},   {59, 67},   {60, 68},   {62, 70},   {63, 71},   {64, 72},
      {65, 73},   {66, 75},   {67, 76},   {68, 77},   {69, 78},   {70, 79},   {71, 80},
      {72, 81},   {73, 82},   {74, 83},   {75, 84},   {76, 85},   {77, 86},   {78, 87},
      {79, 88},   {80, 89},   {81, 90},   {82, 91},   {83, 92},   {84, 93},   {85, 94},
      {86, 95},   {88, 97},   {90, 99},   {98, 107},  {99, 108},  {100, 109}, {101, 110},
      {102, 111}, {103, 112}, {104, 113}, {106, 116}, {107, 115}, {108, 117}, {109, 118},
      {112, 120}, {113, 121}};
  return places;
}

// The vote editor's record: the same names, its own places.
const QList<std::pair<int, int>>& VoteSlots() {
  // The shared places agree with the inquiry table where the save reads them directly: 24 is the
  // access code and 81 the application in both. There is no pair for load slot 11, so saving a
  // vote leaves any text stored there as it is.
  static const QList<std::pair<int, int>> places{
      {2, 1},     {3, 2},     {5, 3},     {6, 9},    {7, 4},    {8, 7},    {9, 8},     {11, 6},
      {12, 14},   {14, 15},   {16, 16},   {17, 17},  {18, 18},  {19, 19},  {20, 20},   {21, 21},
      {23, 5},    {24, 27},   {25, 28},   {27, 30},  {28, 31},  {29, 32},  {30, 33},   {31, 34},
      {32, 35},   {33, 36},   {34, 37},   {35, 56},  {36, 41},  {37, 42},  {38, 43},   {39, 44},
      {40, 45},   {41, 46},   {47, 52},   {48, 40},  {51, 59},  {52, 60},  {53, 61},   {54, 62},
      {55, 63},   {56, 64},   {57, 65},   {58, 66},  {59, 67},  {60, 68},  {61, 69},   {62, 70},
      {63, 71},   {67, 76},   {73, 82},   {74, 83},  {75, 84},  {81, 90},  {83, 92},   {84, 93},
      {85, 94},   {86, 95},   {87, 96},   {88, 97},  {89, 98},  {90, 99},  {91, 100},  {92, 102},
      {93, 101},  {94, 103},  {95, 105},  {96, 104}, {97, 106}, {99, 108}, {100, 109}, {101, 110},
      {102, 111}, {103, 112}, {104, 113}, {105, 114}};
  return places;
}

// The cash collect and market editor's record: the operator in 22.
const QList<std::pair<int, int>>& CashSlots() {
  // Serves kinds 4 and 5. With no pair for the application or the access code, a save leaves those
  // two columns as the INSERT set them.
  static const QList<std::pair<int, int>> places{{2, 1}, {3, 2}, {6, 9}, {22, 25}};
  return places;
}

// The load reply places kept in the access points' own columns.
enum TRecordSlot : int {
  Name = 1,
  Description = 2,
  Public = 4,
  Stops = 5,
  Disabled = 9,
  // A list worked out at each load, like the vote and inquiry slots below. No pair in the save
  // tables leads to these, so they are never stored.
  Codes = 26,
  Code = 27,
  Suspended = 28,
  Starts = 35,
  VoteIds = 38,
  VoteNames = 39,
  InquiryIds = 54,
  InquiryNames = 55,
  Application = 90,
  FileType = 116
};

// Keeps the order of the rows, so two calls on the same rows give lists whose entries match by
// position. No rows give an empty text.
QString CommaList(const ModelRows& rows, int column) {
  QStringList cells;
  for (const ModelRow& row : rows) cells << row.value(column).toString();
  return cells.join(u',');
}

// The catalogues every record offers: the account's codes of the kind that
// are switched on and free, and its own whatever its state (so that it saves
// again), its votes and its inquiries.
void FillCatalogues(DemoModel& model, QStringList& reply, qint64 account, int kind,
                    qint64 accessPoint = 0) {
  // Writes by index, so the reply must already have its full size. The access point's id is bound
  // twice: to let its own code in, even a disabled one, and to leave itself out when looking for
  // other users of a code. With 0, for a new record, the aim is that no existing line counts as
  // its own.
  reply[Codes] = CommaList(
      model.Rows(QStringLiteral("SELECT c.code FROM access_codes c WHERE c.account = ? AND "
                                "c.kind = ? AND (c.code IN (SELECT access_code FROM "
                                "access_points WHERE id = ?) OR (c.disabled = 0 AND NOT EXISTS "
                                "(SELECT 1 FROM access_points p WHERE p.account = c.account AND "
                                "p.access_code = c.code AND p.id <> ?))) ORDER BY c.id"),
                 {account, kind, accessPoint, accessPoint}),
      0);
  // Kind 3 is a vote and kind 1 an inquiry, the same numbers the save accepts. Ids and names are
  // taken from a single result, so entry n of one list belongs to entry n of the other.
  const QString byKind = QStringLiteral(
      "SELECT id, name FROM access_points WHERE account = ? AND kind = ? ORDER BY id");
  const ModelRows votes = model.Rows(byKind, {account, 3});
  const ModelRows inquiries = model.Rows(byKind, {account, 1});
  reply[VoteIds] = CommaList(votes, 0);
  reply[VoteNames] = CommaList(votes, 1);
  reply[InquiryIds] = CommaList(inquiries, 0);
  reply[InquiryNames] = CommaList(inquiries, 1);
}

// Request: 0 the access point (0: new), 1 the account, 2 the kind (empty
// from the cash collect editor). Reply: the record by its load places.
ModelAnswer AccessPointLoad(DemoModel& model, const QStringList& s) {
  const qint64 id = s.value(0).toLongLong(), account = s.value(1).toLongLong();
  // Created at full size with blank texts, so the slots can be filled in any order and those
  // without a value stay blank.
  QStringList reply(kRecordSlots);
  reply[0] = QStringLiteral("OK");
  if (id == 0) {
    // A missing kind means the cash collect editor, which gets kind 4 here and its operators
    // preset below.
    const int kind = s.value(2).isEmpty() ? 4 : s.value(2).toInt();
    reply[Disabled] = QStringLiteral("0");
    FillCatalogues(model, reply, account, kind);
    if (s.value(2).isEmpty()) {
      // A new cash service offers the operators the account's services pay
      // through, the last one chosen.
      for (const ModelRow& row : model.Rows(
               QStringLiteral("SELECT st.slot, st.value FROM access_point_settings st "
                              "JOIN access_points p ON p.id = st.access_point WHERE p.account = ? "
                              "AND p.kind IN (4, 5) AND st.slot IN (23, 24) ORDER BY p.id DESC"),
               {account}))
        reply[row.value(0).toInt()] = row.value(1).toString();
      // Takes the piece whose index is the number of commas: "A,B" has one comma, so value(1)
      // gives "B". With no comma it is value(0), and an empty list gives a blank rather than an
      // error.
      reply[25] = reply[23].split(u',', Qt::SkipEmptyParts).value(reply[23].count(u','));
    }
    return {reply, {0, 1, 2}};
  }
  const ModelRows found = model.Rows(
      QStringLiteral(
          "SELECT name, description, public, stops, disabled, access_code, suspended, "
          "application, file_type, kind FROM access_points WHERE id = ? AND account = ?"),
      {id, account});
  if (found.isEmpty()) return {Refused(QStringLiteral("Access point not found.")), {0, 1, 2}};
  // The settings go in first and the columns after them, so a column wins if a settings row has
  // the same slot. The test on the slot keeps a row with a higher number from indexing past the
  // end of the reply.
  for (const ModelRow& row : model.Rows(
           QStringLiteral("SELECT slot, value FROM access_point_settings WHERE access_point = ?"),
           {id}))
    if (row.value(0).toInt() < kRecordSlots) reply[row.value(0).toInt()] = row.value(1).toString();
  // The indexes follow the SELECT above, so a change in one needs a change in the other. The slots
  // filled here are the nine that ColumnOf maps to columns; a slot given a column there must be
  // read back here as well.
  const ModelRow& p = found.first();
  reply[Name] = p[0].toString();
  reply[Description] = p[1].toString();
  reply[Public] = p[2].toString();
  reply[Stops] = PlatformText(p[3]);
  reply[Disabled] = p[4].toString();
  reply[Code] = p[5].toString();
  reply[Suspended] = p[6].toString();
  reply[Application] = p[7].toString();
  reply[FileType] = p[8].toString();
  // Uses the stored kind, not the one in the request, and passes the id so that the record's own
  // code stays on offer.
  FillCatalogues(model, reply, account, p[9].toInt(), id);
  return {reply, {0, 1, 2}};
}

// The columns a record's load slot is kept in; empty for the settings.
QString ColumnOf(int loadSlot) {
  // Decides where the save puts a field: a name here means a column of access_points, an empty
  // result a settings row. The result is pasted into the SQL text, so it must only ever be one of
  // these fixed names.
  switch (loadSlot) {
    case Name:
      return QStringLiteral("name");
    case Description:
      return QStringLiteral("description");
    case Public:
      return QStringLiteral("public");
    case Stops:
      return QStringLiteral("stops");
    case Disabled:
      return QStringLiteral("disabled");
    case Code:
      return QStringLiteral("access_code");
    case Suspended:
      return QStringLiteral("suspended");
    case Application:
      return QStringLiteral("application");
    case FileType:
      return QStringLiteral("file_type");
    default:
      return {};
  }
}

// Why an inquiry or a vote cannot answer on `code`: one of the account's
// codes, of the line's own kind, that no other line answers on. None for no
// code, or a line of another kind.
std::optional<QString> CodeChoiceRefusal(DemoModel& model, qint64 account, qint64 id, int kind,
                                         const QString& code) {
  // Kinds 4 and 5 pass without a look at the code, and so does a record with no code.
  if (kind > 3 || code.isEmpty()) return std::nullopt;
  // An invalid value means that no row was found, so the account has no such code.
  const QVariant held =
      model.Value(QStringLiteral("SELECT kind FROM access_codes WHERE account = ? AND code = ?"),
                  {account, code});
  if (!held.isValid()) return QStringLiteral("Unknown access code: %1").arg(code);
  if (held.toInt() != kind)
    return kind == 3 ? QStringLiteral("The code %1 is not a vote code.").arg(code)
                     : QStringLiteral("The code %1 is not an inquiry code.").arg(code);
  // The record's own id is left out of the count, so saving again with an unchanged code is not
  // refused. A new record arrives with id 0.
  if (model.Count(QStringLiteral("SELECT COUNT(*) FROM access_points WHERE account = ? AND "
                                 "access_code = ? AND id <> ?"),
                  {account, code, id}) > 0)
    return QStringLiteral("The code %1 answers another service.").arg(code);
  return std::nullopt;
}

// Request (132 places): the record by its save places, 0 the access point (0:
// new), 1 the account, 15 the kind. The kind's editor decides the places.
ModelAnswer AccessPointSave(DemoModel& model, const QStringList& s) {
  QVector<int> keys{0, 1, 15};
  qint64 id = s.value(0).toLongLong();
  const qint64 account = s.value(1).toLongLong();
  const int kind = s.value(15).toInt();
  // The table is chosen before the kind is checked, so even a refusal can return its slots. An
  // unknown kind falls to the cash table here and is turned away just below.
  const auto& places = kind == 1 ? InquirySlots() : kind == 3 ? VoteSlots() : CashSlots();
  for (const auto& [save, load] : places) keys << save;
  if (kind != 1 && kind != 3 && kind != 4 && kind != 5)
    return {Refused(QStringLiteral("Unknown service type.")), keys};
  if (s.value(2).trimmed().isEmpty()) return {Refused(QStringLiteral("Invalid name.")), keys};
  // The kind is part of the match, so a save cannot turn an inquiry into a vote. That matters
  // because the two editors give some slots different uses and would leave settings the other does
  // not write.
  if (id != 0 && model.Count(QStringLiteral("SELECT COUNT(*) FROM access_points WHERE id = ? "
                                            "AND account = ? AND kind = ?"),
                             {id, account, kind}) == 0)
    return {Refused(QStringLiteral("Access point not found.")), keys};
  // Slot 81 holds the application in both the inquiry and the vote table. Kinds 4 and 5 belong to
  // none, so 0 is stored and the ownership check is skipped.
  const qint64 application = kind <= 3 ? s.value(81).toLongLong() : 0;
  if (kind <= 3 && !OwnsApplication(model, application, account))
    return {Refused(QStringLiteral("Choose one of your applications.")), keys};
  // All refusals on the input come before the first write, so a request turned down here leaves
  // the stored record unchanged.
  if (const auto refusal = CodeChoiceRefusal(model, account, id, kind, s.value(24).trimmed()))
    return {Refused(*refusal), keys};
  if (id == 0) {
    // Creates only the minimum row. Its id then replaces the 0, and the loop below fills in the
    // rest exactly as for an existing record.
    if (!model.Exec(QStringLiteral("INSERT INTO access_points (account, application, kind, name, "
                                   "updated) VALUES (?, ?, ?, ?, ?)"),
                    {account, application, kind, s.value(2).trimmed(), AppNow(model)}))
      return {Refused(model.LastError()), keys};
    id = model.LastId();
  }
  // For an inquiry, slot 4 maps to load slot 11, which has no column, so it becomes a settings
  // row. Slot 23 maps to Stops and is stored as a date. Slot 24 maps to Code and is stored as text
  // in access_code.
  for (const auto& [save, load] : places) {
    const QString value = s.value(save);
    const QString column = ColumnOf(load);
    if (column.isEmpty()) {
      // The old row is removed first, so a slot never gets a second row and a blank value clears
      // the setting: a missing row loads as blank.
      model.Exec(
          QStringLiteral("DELETE FROM access_point_settings WHERE access_point = ? AND slot = ?"),
          {id, load});
      if (!value.isEmpty())
        model.Exec(QStringLiteral("INSERT INTO access_point_settings (access_point, slot, value) "
                                  "VALUES (?, ?, ?)"),
                   {id, load, value});
    } else if (load == Stops) {
      // A text that gives no date is stored as NULL, which the list reads as no stop date.
      const QString day = IsoDate(value);
      model.Exec(QStringLiteral("UPDATE access_points SET stops = ? WHERE id = ?"),
                 {day.isEmpty() ? QVariant() : QVariant(day), id});
    } else {
      // The flags and numbers go in as typed; the columns' names are this file's own.
      const bool number = load != Name && load != Description && load != Code;
      model.Exec(QStringLiteral("UPDATE access_points SET %1 = ? WHERE id = ?").arg(column),
                 {number ? QVariant(value.toLongLong()) : QVariant(Typed(value)), id});
    }
  }
  model.Exec(QStringLiteral("UPDATE access_points SET updated = ? WHERE id = ?"),
             {AppNow(model), id});
  return {{QStringLiteral("OK"),
           kind == 1 ? QStringLiteral("Inquiry saved.") : QStringLiteral("Access point saved.")},
          keys};
}

// Request: 0 the access point.
ModelAnswer AccessPointDelete(DemoModel& model, const QStringList& s) {
  const qint64 id = s.value(0).toLongLong();
  if (model.Count(QStringLiteral("SELECT COUNT(*) FROM access_points WHERE id = ?"), {id}) == 0)
    return {Refused(QStringLiteral("Access point not found.")), {0}};
  // The settings and billing plans refer to the access point by its id, so they are removed along
  // with it; otherwise their rows would stay behind without an owner.
  model.Exec(QStringLiteral("DELETE FROM access_point_settings WHERE access_point = ?"), {id});
  model.Exec(QStringLiteral("DELETE FROM billing_plans WHERE access_point = ?"), {id});
  model.Exec(QStringLiteral("DELETE FROM access_points WHERE id = ?"), {id});
  return {{QStringLiteral("OK"), QStringLiteral("Deleted")}, {0}};
}

// Request: 0 the access point, 1 the account. Reply: "OK" and the copy's id;
// the copy has no access code nor share key of its own yet, and its own file.
ModelAnswer AccessPointDuplicate(DemoModel& model, const QStringList& s) {
  const qint64 id = s.value(0).toLongLong(), account = s.value(1).toLongLong();
  if (model.Count(QStringLiteral("SELECT COUNT(*) FROM access_points WHERE id = ? AND account = ?"),
                  {id, account}) == 0)
    return {Refused(QStringLiteral("Access point not found.")), {0, 1}};
  // An empty text takes the place of the access code, because two lines of an account may not
  // answer on the same code. The update time is that of the copy, and the first bound value.
  model.Exec(
      QStringLiteral("INSERT INTO access_points (account, application, kind, name, description, "
                     "disabled, public, suspended, system, access_code, stops, file_type, "
                     "updated) SELECT account, application, kind, name || ' (copy)', description, "
                     "disabled, public, suspended, system, '', stops, file_type, ? "
                     "FROM access_points WHERE id = ?"),
      {AppNow(model), id});
  // Read before the settings are copied, since that is another INSERT and could change the last
  // id.
  const qint64 copy = model.LastId();
  // Copies the settings in one statement under the new id. Slot 74 is rewritten as "F" and the
  // copy's id, F31 for copy 31, but only if the original has that slot; slot 119 is left out. The
  // copy's id is bound first and second, the original's last.
  model.Exec(QStringLiteral("INSERT INTO access_point_settings (access_point, slot, value) "
                            "SELECT ?, slot, CASE WHEN slot = 74 THEN 'F' || ? ELSE value END "
                            "FROM access_point_settings WHERE access_point = ? AND slot <> 119"),
             {copy, copy, id});
  return {{QStringLiteral("OK"), QString::number(copy)}, {0, 1}};
}

}  // namespace

// Ties each command name to its handler and the request slots it uses. Except for the access point
// save, the slots repeat those the handler returns, so a handler that starts reading another slot
// needs a change in both places.
void RegisterAppCommands(ModelCommands& commands) {
  commands.insert(QStringLiteral("ZR_ACCOUNT_APFOLDERS_ALL_FILES"), {AllApplications, {0}});
  commands.insert(QStringLiteral("ZR_ACCOUNT_CRM_ALL_FILES"), {AllCustomerFiles, {0}});
  commands.insert(QStringLiteral("ACCOUNT_ACCESS_POINTS_FOLDERS_LIST"),
                  {FoldersList, {0, 2, kPageSlot}});
  commands.insert(QStringLiteral("ACCOUNT_APFOLDER_LOAD"), {FolderLoad, {0, 1}});
  commands.insert(QStringLiteral("ACCOUNT_ACCESS_POINTS_FOLDERS_SAVE"),
                  {FolderSave, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}});
  commands.insert(QStringLiteral("ACCOUNT_APFOLDERS_DELETE"), {FolderDelete, {0}});
  commands.insert(QStringLiteral("ACCOUNT_APP_VERSION_DETAILS_LOAD"), {VersionLoad, {0, 1}});
  commands.insert(QStringLiteral("ACCOUNT_APP_VERSION_SAVE"), {VersionSave, {0, 1, 2, 3}});
  commands.insert(QStringLiteral("ACCOUNT_USSD_ACCESS_POINTS_LIST"),
                  {AccessPointsList, {0, 1, 2, 3, 4, 5, kPageSlot}});
  commands.insert(QStringLiteral("ACCOUNT_USSD_ACCESS_POINTS_LOAD"), {AccessPointLoad, {0, 1, 2}});
  // The kind is known only once a request arrives, so the registered list joins the slots of all
  // three tables, while the handler returns just those of the kind it was given. Slots 0, 1 and 15
  // are read directly and appear in no table.
  QVector<int> saveKeys{0, 1, 15};
  for (const auto* places : {&InquirySlots(), &VoteSlots(), &CashSlots()})
    for (const auto& [save, load] : *places)
      if (!saveKeys.contains(save)) saveKeys << save;
  // The slots were gathered table by table, with the three fixed ones in front, so they are put in
  // ascending order here.
  std::sort(saveKeys.begin(), saveKeys.end());
  commands.insert(QStringLiteral("ACCOUNT_USSD_ACCESS_POINTS_SAVE"), {AccessPointSave, saveKeys});
  // Both save commands run the same handler with the same slots, so a change to the save affects
  // the two alike.
  commands.insert(QStringLiteral("ACCOUNT_USSD_ACCESS_POINTS_SAVE_FINAL"),
                  {AccessPointSave, saveKeys});
  commands.insert(QStringLiteral("ACCOUNT_USSD_ACCESS_POINTS_DELETE"), {AccessPointDelete, {0}});
  commands.insert(QStringLiteral("ACCOUNT_USSD_ACCESS_POINTS_DUPLICATE_LINE"),
                  {AccessPointDuplicate, {0, 1}});
}

}  // namespace zr::sim

// The users windows' reply readers and the template text: flags read only
// from a complete reply, a user record whole or not at all, list rows inside
// the reply's count, and a template never written past its 384 bytes.
#include "fuzz/FuzzSupport.h"
#include "wallet/account/FingerprintTemplates.h"
#include "wallet/users/UserRequests.h"

using namespace zr::wallet;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString text = QString::fromUtf8(zr::fuzz::Bytes(data, size));
  const zr::core::Reply reply(text.split(QChar(u'\0')));
  const zr::core::RequestResult result(reply);
  if (ReadFlags(reply)) ZR_FUZZ_CHECK(reply.Has(52));
  if (const auto user = ReadAccountUser(result)) {
    ZR_FUZZ_CHECK(reply.Has(55));
    ZR_FUZZ_CHECK(UserUpdateSlots({"1", *user, 1001, 1}).size() == 65);
  }
  if (const auto rows = ReadUsersList(result))
    ZR_FUZZ_CHECK(rows->size() <= size_t(std::max(0, reply.Text(0).toInt())));
  if (const auto created = ReadNewUser(result)) ZR_FUZZ_CHECK(reply.Has(2));

  zr::devices::FingerprintTemplate bytes{};
  const int pairs = TemplateBytes(text, bytes);
  ZR_FUZZ_CHECK(pairs >= 0 && pairs <= zr::devices::kTemplateBytes);
  if (pairs == zr::devices::kTemplateBytes && text.size() == 768)
    ZR_FUZZ_CHECK(TemplateText(bytes) == text.toUpper());
  return 0;
}

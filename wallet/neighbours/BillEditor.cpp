// The registered bill editor.
#include "wallet/neighbours/BillEditor.h"

namespace zr::wallet::neighbours {
namespace {

// Holds the program's one bill editor in a static made on first use; the setter replaces it, and
// the getter returns null before that.
std::shared_ptr<IBillEditor>& RegisteredEditor() {
  static std::shared_ptr<IBillEditor> editor;
  return editor;
}

}  // namespace

std::shared_ptr<IBillEditor> BillEditor() {
  return RegisteredEditor();
}

void SetBillEditor(std::shared_ptr<IBillEditor> editor) {
  RegisteredEditor() = std::move(editor);
}

}  // namespace zr::wallet::neighbours

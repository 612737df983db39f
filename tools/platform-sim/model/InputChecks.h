// Checks of typed input the platform refuses, shared by the model's writes.
#pragma once

#include <QString>

namespace zr::sim {

// An e-mail address as the platform takes it; an empty one is accepted.
bool EmailAccepted(const QString& text);

}  // namespace zr::sim

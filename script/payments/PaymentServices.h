// Start-up registration of the account and payment services on every service object.
#pragma once

namespace zr::payments {

// Fills the service object's factory slot (idempotent): program start, zr-script-run, tests.
void RegisterPaymentServices();

}  // namespace zr::payments

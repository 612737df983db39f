// The no-keyring store is header-only; this unit anchors the library.
#include "platform/keyring/SecretStore.h"

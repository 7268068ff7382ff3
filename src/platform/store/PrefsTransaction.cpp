/*
 * Begins a transaction on a store when constructed and commits it when destroyed, however the
 * scope ends.
 */
#include "platform/store/PrefsTransaction.h"

#include "platform/store/Prefs.h"

namespace dh {

PrefsTransaction::PrefsTransaction() : PrefsTransaction(Prefs::Current()) {}

PrefsTransaction::PrefsTransaction(Prefs& store) : prefs(store) { prefs.BeginTransaction(); }

PrefsTransaction::~PrefsTransaction() { prefs.CommitTransaction(); }

} // namespace dh

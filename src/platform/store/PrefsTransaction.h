#pragma once

namespace dh {

class Prefs;

// Holds the store's writes of one change together until it goes out of scope, so a stop
// in the middle never keeps half of it (coins paid and the upgrade not given). Wrap every
// change that writes more than one value.
class PrefsTransaction {
public:
    PrefsTransaction();
    explicit PrefsTransaction(Prefs& prefs);
    ~PrefsTransaction();
    PrefsTransaction(const PrefsTransaction&) = delete;
    PrefsTransaction& operator=(const PrefsTransaction&) = delete;

private:
    Prefs& prefs;
};

} // namespace dh

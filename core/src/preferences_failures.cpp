// The announcer of failed writes of the preferences store.
#include "preferences_failures.h"

PreferencesFailures& PreferencesFailures::Instance() {
    static PreferencesFailures failures;
    return failures;
}

// A change made to a VOG-4K-PLUS model before a check, as the value of a test row.
#pragma once

#include "vog4k_plus.h"

#include <QMetaType>

#include <functional>

Q_DECLARE_METATYPE(std::function<void(CVog4kPlus&)>)

#pragma once
// Texts of a time span as the screens show them.
#include <string>

#include "packets/DateTime.h"

namespace tqv {

class TimeSpanText {
public:
    // The default form "[-][d.]hh:mm:ss[.fffffff]": days only when there are any, the seven-digit
    // fraction only when it is not zero.
    static std::string Default(DateTime::Duration span);
    // "mm:ss": minutes within the hour and seconds.
    static std::string MinutesSeconds(DateTime::Duration span);
};

}  // namespace tqv

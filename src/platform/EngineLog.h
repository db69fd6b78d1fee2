#pragma once
// The engine's names for the program's one log (base::Log): EngineLog::Info/Warning/Error, a
// replaceable sink and a minimum level; LogCapture reads what was logged in tests.
#include "base/Log.h"
#include "base/LogCapture.h"

namespace platform {

using LogLevel = tqv::base::LogLevel;
using LogLine = tqv::base::LogLine;
using EngineLog = tqv::base::Log;
using LogCapture = tqv::base::LogCapture;

}  // namespace platform

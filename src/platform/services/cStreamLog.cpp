/*
 * Flushes after each line, so a later crash does not lose it.
 */
#include "platform/services/cStreamLog.h"

void cStreamLog::log(const std::string& line) { m_out << line << '\n' << std::flush; }

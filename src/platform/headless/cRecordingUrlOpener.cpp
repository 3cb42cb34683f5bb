/*
 * Appends each address in call order, repeats and empty ones included.
 */
#include "platform/headless/cRecordingUrlOpener.h"

void cRecordingUrlOpener::openUrl(const std::string& url) {
    m_opened.push_back(url);
    if (m_log) m_log->log("Open URL: " + url);
}

#pragma once

namespace Platform {

/// Chooses how Qt draws. Call it before the Qt application is made.
void ConfigureQt();

/// Sends Qt's own messages, QML warnings among them, to the log: warnings as errors, with the prefix "[Qt] ".
void ForwardQtMessagesToLog();

} // namespace Platform

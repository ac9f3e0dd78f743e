// The program-wide texts and settings of the tool: its title, the maker's
// company line and author name that the writers put into generated files.
#pragma once

#include <string>

namespace vt::app {

inline const std::string ProgramTitle = "Veltrane v1.5";
inline const std::string CompanyLine = "Copyright (c) Veltrane Software Components";
inline const std::string AuthorName = "The Veltrane Team";
// The sound "Generate Everything" plays when it starts and when it ends; the
// system's beep stands in when the file is not there.
inline const std::string NotificationSoundFile = "/usr/share/sounds/freedesktop/stereo/complete.oga";

}  // namespace vt::app

// The program-wide texts and settings of the tool: its title, the maker's
// company line and author name that the writers put into generated files.
#pragma once

#include <string>

namespace vt::app {

inline const std::string ProgramTitle = "Veltrane v1.5";
// The maker's name alone: the texts that use it say "(c)" or "Copyright (c)" themselves.
inline const std::string CompanyLine = "Veltrane Software Components";
inline const std::string AuthorName = "The Veltrane Team";
// The sound "Generate Everything" plays when it starts and when it ends; the
// system's beep stands in when the file is not there.
inline const std::string NotificationSoundFile = "/usr/share/sounds/freedesktop/stereo/complete.oga";

// The texts of the web site that the HTML pages belong to: its name, the
// description and keywords of every page's head, the two trademark owners'
// sites of the page footer and the address readers send improvements to.
inline const std::string SiteName = "Veltrane Components";
inline const std::string SiteDescription = "Veltrane Components - reference pages of C++ components";
inline const std::string SiteKeywords[10] = {
    "Veltrane, components, component reference,",
    "C++, C++ Builder, VCL,",
    "DirectX, DirectDraw, Direct3D,",
    "DirectSound, DirectInput, DirectPlay,",
    "graphics, sound, input, networking,",
    "games, multimedia, tools,",
    "properties, methods, events, callbacks,",
    "source code, examples, tutorials,",
    "downloads, registration, support,",
    "glossary, documentation"};
inline const std::string BorlandSiteAddress = "https://www.borland.com";
inline const std::string MicrosoftSiteAddress = "https://www.microsoft.com";
inline const std::string ContactMailAddress = "docs@veltrane.example";

}  // namespace vt::app

#pragma once

#include <string>

namespace zenarch {

// Where the players write to. The address is the game's support mailbox.
inline constexpr const char* SUPPORT_EMAIL = "support@zenarch.example";
// The platform the subject names, so that support knows which edition a mail is about.
inline constexpr const char* PLATFORM_NAME = "Linux";

// "Zenarch Linux <version>": the subject of a mail to support.
std::string SupportSubject(const std::string& version);
// A mailto: address for a new mail to support with that subject, the subject
// percent-encoded so that no character of it can end the address or add a header.
std::string SupportMailto(const std::string& subject);
// Every byte but the unreserved ones of an address (letters, digits, - . _ ~) as %XX.
std::string PercentEncode(const std::string& text);

}  // namespace zenarch

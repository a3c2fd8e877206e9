/*
 * Composes the mailto: address for support from a plain subject, encoding the subject byte by
 * byte.
 */
#include "ui/menus/support_contact.h"

namespace zenarch {

std::string SupportSubject(const std::string& version) {
    return std::string("Zenarch ") + PLATFORM_NAME + " " + version;
}

std::string PercentEncode(const std::string& text) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : text) {
        // Where char is signed, a byte above 0x7F would be negative, and its shifted value would
        // index before the start of HEX.
        const auto byte = static_cast<unsigned char>(c);
        const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                                (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' ||
                                byte == '~';
        if (unreserved) {
            encoded += c;
            continue;
        }
        encoded += '%';
        // The high four bits come first: a space, 0x20, becomes %20.
        encoded += HEX[byte >> 4];
        encoded += HEX[byte & 0x0F];
    }
    return encoded;
}

std::string SupportMailto(const std::string& subject) {
    return std::string("mailto:") + SUPPORT_EMAIL + "?subject=" + PercentEncode(subject);
}

}  // namespace zenarch

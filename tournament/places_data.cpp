/*
 * Reads the two places resources into lists and answers lookups by identifier. The constructor
 * reads each text, parses it line by line and logs the lines it had to skip, so one bad line does
 * not cost the rest of the list. The static functions of Departement and FranceRegion go through
 * the active app's PlacesData, and so need an active app.
 */
#include "tournament/places_data.h"

#include <charconv>

#include "platform/app_context.h"

namespace zenarch {

namespace {

// The views point into `text`, which must outlive them. Both line endings are accepted, blank
// lines are dropped, and a last line without a line break still counts.
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (!line.empty()) lines.push_back(line);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

// Every piece between separators, empty ones included.
std::vector<std::string> SplitKeepingEmpty(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        // The last piece runs to the end of the text. "a,,b" gives "a", "" and "b", and an empty
        // text gives one empty piece, so the result is never empty.
        pieces.emplace_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) return pieces;
        start = end + 1;
    }
}

// The whole text must be the number: "21" passes, "22" is out of range, "5a" leaves a letter
// unread, and an empty text is a conversion error.
bool IsRegionId(const std::string& id) {
    int value = -1;
    const char* end = id.data() + id.size();
    const auto [last, error] = std::from_chars(id.data(), end, value);
    return error == std::errc() && last == end && value >= 0 && value < FranceRegion::REGION_ID_LIMIT;
}

void Skip(std::vector<std::string>* skipped, std::string reason) {
    if (skipped) skipped->push_back(std::move(reason));
}

// Compares the identifiers as text and returns the first match, so with duplicates the earlier
// line wins. The pointer leads into the list and is valid only as long as that list is.
template <class Place>
const Place* FindById(const std::vector<Place>& places, std::string_view id) {
    for (const Place& place : places)
        if (place.Id == id) return &place;
    return nullptr;
}

void LogSkipped(AppContext& context, const char* resource, const std::vector<std::string>& skipped) {
    for (const std::string& reason : skipped)
        context.Log().Write(std::string("Places data ") + resource + ": line skipped, " + reason);
}

}  // namespace

std::vector<Departement> PlacesData::ParseDepartements(std::string_view text,
                                                       std::vector<std::string>* skipped) {
    std::vector<Departement> list;
    for (const std::string_view line : Lines(text)) {
        std::vector<std::string> fields = SplitKeepingEmpty(line, ';');
        // The line needs all four fields and an identifier to be found by; fields after the fourth
        // are ignored. The fourth is split again at commas into the towns.
        if (fields.size() < 4 || fields[0].empty()) {
            Skip(skipped, "fewer than four fields: " + std::string(line));
            continue;
        }
        Departement place{fields[0], fields[1], fields[2], SplitKeepingEmpty(fields[3], ',')};
        list.push_back(std::move(place));
    }
    return list;
}

std::vector<FranceRegion> PlacesData::ParseRegions(std::string_view text, std::vector<std::string>* skipped) {
    std::vector<FranceRegion> list;
    for (const std::string_view line : Lines(text)) {
        std::vector<std::string> fields = SplitKeepingEmpty(line, ',');
        if (fields.size() < 3) {
            Skip(skipped, "fewer than three fields: " + std::string(line));
            continue;
        }
        // Checked here because the identifier is kept as text, and code that uses it as a number
        // relies on the range.
        if (!IsRegionId(fields[0])) {
            Skip(skipped, "region identifier not a number from 0 to 21: " + std::string(line));
            continue;
        }
        list.push_back(FranceRegion{fields[0], fields[1], fields[2]});
    }
    return list;
}

PlacesData::PlacesData(AppContext& context) {
    std::vector<std::string> skipped;
    const std::optional<std::string> departements = context.Assets().ReadText(DEPARTEMENT_RESOURCE);
    if (!departements) context.Log().Write(std::string("Places data missing: ") + DEPARTEMENT_RESOURCE);
    // A missing resource is parsed as an empty text, so the list is empty and construction goes
    // on. The parsed places own copies of their fields and do not depend on the text.
    m_departements = ParseDepartements(departements.value_or(""), &skipped);
    LogSkipped(context, DEPARTEMENT_RESOURCE, skipped);
    // The same list collects the reasons for both resources; without clearing it, the first one's
    // lines would be logged again under the second.
    skipped.clear();
    const std::optional<std::string> regions = context.Assets().ReadText(REGIONS_RESOURCE);
    if (!regions) context.Log().Write(std::string("Places data missing: ") + REGIONS_RESOURCE);
    m_regions = ParseRegions(regions.value_or(""), &skipped);
    LogSkipped(context, REGIONS_RESOURCE, skipped);
}

std::string PlacesData::DepartementLabel(std::string_view id) {
    const Departement* place = Departement::getById(id);
    return place ? place->Name : std::string(id);
}

std::string PlacesData::RegionLabel(std::string_view id) {
    const FranceRegion* place = FranceRegion::getById(id);
    return place ? place->Name : std::string(id);
}

// The reference belongs to the active app's data, so it must not be kept beyond that app.
const std::vector<Departement>& Departement::List() {
    return AppContext::Active().Get<PlacesData>().Departements();
}

const Departement* Departement::getById(std::string_view id) { return FindById(List(), id); }

const std::vector<FranceRegion>& FranceRegion::List() {
    return AppContext::Active().Get<PlacesData>().Regions();
}

const FranceRegion* FranceRegion::getById(std::string_view id) { return FindById(List(), id); }

}  // namespace zenarch

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zenarch {

class AppContext;

// One French département: its number as written (with a letter for Corsica), its name, its
// prefecture and a few further towns for the tournament poster.
struct Departement {
    std::string Id;
    std::string Name;
    std::string Prefecture;
    std::vector<std::string> Cities;

    // Every département of the active app's places data, in file order.
    static const std::vector<Departement>& List();
    static const Departement* getById(std::string_view id);
};

// One region. Its identifier is a whole number from 0 to REGION_ID_LIMIT - 1: the trophy
// badges pick their picture by it.
struct FranceRegion {
    static constexpr int REGION_ID_LIMIT = 22;

    std::string Id;
    std::string Name;
    std::string ChefLieu;

    static const std::vector<FranceRegion>& List();
    static const FranceRegion* getById(std::string_view id);
};

// The places data of an app: the resources "places/Departement" and "places/Regions",
// read once at start (ReadPlaces) or on first use.
class PlacesData {
public:
    static constexpr const char* DEPARTEMENT_RESOURCE = "places/Departement";
    static constexpr const char* REGIONS_RESOURCE = "places/Regions";

    explicit PlacesData(AppContext& context);

    // Reads both lists from the texts given. A line that cannot be a place (too few fields,
    // a region identifier outside 0 to 21) is skipped and the reason logged through `log`.
    static std::vector<Departement> ParseDepartements(std::string_view text,
                                                      std::vector<std::string>* skipped = nullptr);
    static std::vector<FranceRegion> ParseRegions(std::string_view text,
                                                  std::vector<std::string>* skipped = nullptr);

    const std::vector<Departement>& Departements() const { return m_departements; }
    const std::vector<FranceRegion>& Regions() const { return m_regions; }

    // The name shown for a stored place: its data's name, or the identifier itself when the
    // data no longer has it.
    static std::string DepartementLabel(std::string_view id);
    static std::string RegionLabel(std::string_view id);

private:
    std::vector<Departement> m_departements;
    std::vector<FranceRegion> m_regions;
};

}  // namespace zenarch

#include "localserver/server_settings.h"

#include "engine/resources/resources.h"

namespace brim::localserver {

ServerSettings ServerSettings::Shipped() {
    return *resources::LoadSettings<ServerSettings>("local_server");
}

void ServerSettings::Fields(FieldList& fields) {
    fields("Gifts", Gifts);
    fields("RegularBonuses", RegularBonuses);
    fields("ActiveFeatureIds", ActiveFeatureIds);
    fields("SegmentValues", SegmentValues);
    fields("FeaturesConfig", FeaturesConfig);
    fields("StoreVersions", StoreVersions);
    fields("Pages", Pages);
}

}  // namespace brim::localserver

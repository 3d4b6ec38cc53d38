/*
 * Joins the string, dialog and icon tables into one shared resource table.
 */
#include "res/SumpadResources.h"

#include "res/ResourceTables.h"

const resources::ResourceTable& sumpadResources() {
    // Built once, on the first call; later calls return the same object, so callers may keep the
    // reference.
    static const resources::ResourceTable table{res::stringTable(), res::dialogTemplates(), res::iconTable()};
    return table;
}

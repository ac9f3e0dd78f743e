// The records that every generation run reads: the main window's current
// Projects and SubProjects records and the generation window's queries over
// the object being written and its members. The code, help and HTML runs
// each add what their writers need beside these.
#pragma once

#include "platform/data/dataset.h"

namespace vt::generation {

struct RunRecords {
    data::Table& ProjectsTable;     // the main window's current Projects record
    data::Table& SubProjectsTable;  // the main window's current SubProjects record
    data::Query& ObjectsQuery;      // stands on the object being written; writers never move it
    data::Query& PropertiesQuery;
    data::Query& FlagsQuery;
    data::Query& MethodsQuery;
    data::Query& ParamsQuery;
    data::Query& EventsQuery;
    data::Query& CallbacksQuery;
};

}  // namespace vt::generation

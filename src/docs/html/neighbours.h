// The previous and next records of a page's record that are not marked
// Do_Not_Generate, found by stepping the writer's query away from its record
// and back; the query stands on the same record afterwards.
#pragma once

#include <string>

#include "platform/data/dataset.h"

namespace vt::docs::html {

struct Neighbours {
    std::string Previous;  // empty when there is none
    std::string Next;
};

// `nameOf` gives the text a neighbour is named by from the query's record.
template <class NameOf>
Neighbours FindNeighboursBy(data::DataSet& query, NameOf nameOf) {
    const auto generated = [&] { return !query.FieldByName("Do_Not_Generate").AsBoolean(); };
    const auto returnTo = [&](int recordNumber) {
        query.First();
        query.MoveBy(recordNumber - 1);
    };
    Neighbours found;
    if (!query.Bof()) {
        const int n = query.RecNo();
        for (query.Prior(); !query.Bof(); query.Prior()) {
            if (generated()) {
                found.Previous = nameOf(query);
                break;
            }
        }
        returnTo(n);
    }
    if (!query.Eof()) {
        const int n = query.RecNo();
        for (query.Next(); !query.Eof(); query.Next()) {
            if (generated()) {
                found.Next = nameOf(query);
                break;
            }
        }
        returnTo(n);
    }
    return found;
}

inline Neighbours FindNeighbours(data::DataSet& query, const std::string& nameField) {
    return FindNeighboursBy(query, [&](data::DataSet& set) { return set.FieldByName(nameField).AsString(); });
}

}  // namespace vt::docs::html

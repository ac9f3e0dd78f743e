// What the generation window's pre-generation run drives of the object editor:
// its list in the editor's current kind view, making an entry the current
// object, and the editor's own pre-generation routines for that object.
#pragma once

#include <cstdint>

namespace vt::generation {

class PreGenObjectEditor {
public:
    virtual ~PreGenObjectEditor() = default;
    virtual void Show() = 0;
    // Hides the editor, storing what it holds; what cannot be stored is
    // dropped, the editor hides all the same and the error goes on.
    virtual void Hide() = 0;
    // The entries of the editor's list, read again before each position.
    virtual int Count() = 0;
    // Makes entry `index` the current object and returns its Object_Index.
    virtual std::int64_t Choose(int index) = 0;
    // Object pre-generation; which pass runs is told by PreGenFirstPass.
    virtual void PreGenerate() = 0;
    virtual void Verify() = 0;
    virtual void PreGenProperties() = 0;
    virtual void PreGenMethods() = 0;
    virtual void PreGenEvents() = 0;
    virtual void PreGenCallbacks() = 0;
};

// The tool's object editor, ObjectsForm, driven through its list and routines.
class ObjectsFormEditor : public PreGenObjectEditor {
public:
    void Show() override;
    void Hide() override;
    int Count() override;
    std::int64_t Choose(int index) override;
    void PreGenerate() override;
    void Verify() override;
    void PreGenProperties() override;
    void PreGenMethods() override;
    void PreGenEvents() override;
    void PreGenCallbacks() override;
};

}  // namespace vt::generation

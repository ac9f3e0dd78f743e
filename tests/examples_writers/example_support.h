// Helpers of the example writer tests: the demo opened as the code run sees
// it, a query standing on one example, and the example's written files and
// the status sentences their saves report.
#pragma once

#include <string>

#include "examples/example_project.h"
#include "support/demo_fixture.h"
#include "text/text_helpers.h"

namespace vt::examples {

class ExampleTest : public ::testing::Test {
protected:
    ExampleRun Run(bool debug = false) { return {demo.run, query, debug}; }

    // Writes one version of the named example, the query standing on it as the run leaves it.
    void Write(const std::string& name, int version, bool debug = false) {
        data::Requery(query, {"select * from Examples where Example_Name=:Name"}, {{"Name", name}});
        ASSERT_FALSE(query.IsEmpty()) << name;
        GenerateExampleProject(Run(debug), version);
        query.Close();
    }

    void Set(const std::string& name, const std::string& field, const data::Value& value) {
        demo.Exec("update Examples set " + field + "=? where Example_Name=?", {value, name});
    }

    // The scratch-relative folder of an example in the demo ("demo/output/examples/ZPack").
    static std::string Folder(const std::string& name) { return "demo/output/examples/" + name; }
    // A written file of version n ("ZPack", 3, ".BPR").
    std::string Read(const std::string& name, int version, const std::string& extension) const {
        return demo.scratch.ReadFile(File(name, version, extension));
    }
    bool Exists(const std::string& name, int version, const std::string& extension) const {
        return demo.scratch.Exists(File(name, version, extension));
    }
    // The path of that file on this machine, as the status sentences name it.
    std::string ShownPath(const std::string& name, int version, const std::string& extension) const {
        return demo.layout.outputDir + "/examples/" + name + "/BCB" + std::to_string(version) + "/" + name +
               extension;
    }
    std::string Saved(const std::string& name, int version, const std::string& extension) const {
        return "the file '" + ShownPath(name, version, extension) + "' was saved successfully.";
    }
    std::string Replaced(const std::string& name, int version, const std::string& extension) const {
        return "the file '" + ShownPath(name, version, extension) + "' was replaced successfully.";
    }
    static std::string ProjectExtension(int version) { return version == 1 ? ".MAK" : ".BPR"; }

    // The lines of a written file (TextToLines drops the CRs).
    static text::StringList Lines(const std::string& file) {
        return text::TextToLines(file).value_or(text::StringList{});
    }

    test::DemoProject demo;
    data::Query query{&demo.SubProjectDatabase};

private:
    static std::string File(const std::string& name, int version, const std::string& extension) {
        return Folder(name) + "/BCB" + std::to_string(version) + "/" + name + extension;
    }
};

}  // namespace vt::examples

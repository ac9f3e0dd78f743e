// A fresh demo for one run of the program, and the script lines (in the
// headless program's language, docs/HEADLESS.md) that reach its windows.
#pragma once

#include <string>
#include <vector>

#include "platform/data/database.h"
#include "support/database_dump.h"
#include "support/scratch_dir.h"
#include "veltrane-db/demo.h"

namespace vt::test {

// The tool's aliases point at the demo while it lives.
class Demo {
public:
    Demo() {
        dbtool::BuildDemo(dir.Path());
        data::Aliases::LoadFile(dbtool::DemoLayoutOf(dir.Path()).aliasesFile);
    }
    ~Demo() { data::Aliases::Clear(); }
    std::vector<std::string> Databases() const { return DumpDatabases(dir.Path()); }
    std::string DatabasesDir() const { return dbtool::DemoLayoutOf(dir.Path()).databasesDir; }

private:
    ScratchDir dir;
};

inline std::string FormOf(const std::string& target) { return target.substr(0, target.find('.')); }

inline const std::string kZLib = "select ProjectForm.SelectListBox ZLib\n";
inline const std::string kObjects =
    kZLib + "click ProjectForm.ObjectsButton\nselect ObjectsForm.SelectListBox TZStream\n";

// The editor a window opens from one of its pages (by number), on one record.
inline std::string Opened(const std::string& from, const std::string& page, const std::string& button,
                          const std::string& editor, const std::string& record) {
    return from + "select " + FormOf(button) + ".PageControl1 " + page + "\nclick " + button + "\nselect " + editor +
           ".SelectListBox " + record + "\n";
}

inline const std::string kProperties =
    Opened(kObjects, "4", "ObjectsForm.PropertiesButton", "PropertiesForm", "DataType");

}  // namespace vt::test

// The help run's walk over the objects in name order: the selected objects
// are matched by key, each one not marked Do_Not_Generate gets its file, and
// the walk ends once every selected object has been reached.
#include "docs/help/help_writers.h"
#include "generation/code_run.h"

namespace vt::docs::help {

void GenerateObjectFiles(HelpRun& run, const HelpOptions& options) {
    using ui::colors::Green;
    data::Query& objects = run.ObjectsQuery;
    data::Requery(objects, {std::string("select ") + kObjectPageFields, " from Objects",
                            " order by Object_Name, Object_Index"});
    if (!objects.IsEmpty()) {
        objects.First();
        int position = 0;
        int reached = 0;
        run.AddStatus("Generating Help...");
        run.ShowProgress("Generating Help...", Green);
        while (!objects.Eof() && reached < options.SelectedCount()) {
            const std::string name = objects.FieldByName("Object_Name").AsString();
            if (run.SelectedObjectKeys().count(objects.FieldByName("Object_Index").AsInteger()) != 0) {
                ++reached;
                const std::string counted =
                    name + " (#" + std::to_string(reached) + " of " + std::to_string(options.SelectedCount()) + ")";
                if (objects.FieldByName("Do_Not_Generate").AsBoolean()) {
                    run.AddStatus("Not Generating " + counted);
                    run.ShowProgress("Not Generating " + counted, Green);
                } else {
                    run.HelpObjectOrdinal = position;
                    run.ShowProgress("Generating " + counted, Green);
                    if (options.ObjectFiles()) GenerateObjectHLP(run);
                }
            }
            ++position;
            objects.Next();
            options.ProcessMessages();
        }
        const std::string summary = "... Finished Generating files for " + std::to_string(reached) + " Object(s) ...";
        run.ShowProgress(summary, ui::colors::Blue);
        run.AddStatus(summary);
    }
    objects.Close();
}

}  // namespace vt::docs::help

// The flags editor form writer: a group box of check boxes per dword property
// with generated flags, in the text notation of form files, handed to the
// outside converter; and the package files stub.
#include "generation/flags_form_writer.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <vector>

#include "generation/flag_sets.h"
#include "generation/header_rows.h"
#include "generation/line_builder.h"
#include "platform/fs/paths.h"

extern char** environ;

namespace vt::generation {
namespace {

// A hint or caption text of the form: no apostrophes, no control characters.
std::string FormText(const std::string& text) { return text::StripControlChars(text::RemoveChars(text, "'")); }

void FormHead(LineBuilder& out, const std::string& o) {
    out.Add({"object " + o.substr(o.empty() ? 0 : 1) + "Editor: " + o, "  Left = 0", "  Top = 0",
             "  BorderIcons = [biSystemMenu]", "  BorderStyle = bsToolWindow", "  Width = 801", "  Height = 466",
             "  Caption = '" + o + " Editor'", "  Font.Charset = DEFAULT_CHARSET", "  Font.Color = clWindowText",
             "  Font.Height = -11", "  Font.Name = 'MS Sans Serif'", "  Font.Style = []", "  PixelsPerInch = 96",
             "  TextHeight = 13"});
}

// One group box per property with generated flags; every property counts in
// the tab order, and the boxes move down by the check boxes written before.
void FlagGroups(CodeRun& run, LineBuilder& out, std::int64_t objectIndex, const std::string& o) {
    const Rows properties = Select(run.PropertiesQuery,
                                   ObjectSelection("Properties", objectIndex,
                                                   {" and Property_Type='dword'", " and Do_Not_Generate=0"},
                                                   "Property_Name, Property_Index"));
    int top = 8;
    for (std::size_t tab = 0; tab < properties.size(); ++tab) {
        const Row& property = properties[tab];
        if (property.Int("Num_Flags") <= 0) continue;
        const Rows flags = PropertyFlagRows(run, objectIndex, property.Int("Property_Index"));
        if (flags.empty()) continue;
        const std::string p = property.Text("Property_Name");
        out.Add({"  object " + p + ": TGroupBox", "    Left = 16", "    Top = " + std::to_string(top), "    Width = 561",
                 "    Height = 281", "    Hint = '" + FormText(property.Text("Property_Description")) + "'",
                 "    Caption = 'Select the flags for the " + o + "." + p + " property...'",
                 "    ParentShowHint = False", "    ShowHint = True", "    TabOrder = " + std::to_string(tab)});
        for (std::size_t k = 0; k < flags.size(); ++k) {
            const std::string f = flags[k].Text("PropertyFlag_Name");
            out.Add({"    object " + f + ": TCheckBox", "      Left = 8", "      Top = " + std::to_string(8 + 16 * k),
                     "      Width = 265", "      Height = 17",
                     "      Hint = '" + FormText(flags[k].Text("PropertyFlag_Description")) + "'",
                     "      AllowGrayed = True", "      Caption = '" + f + "'", "      ParentShowHint = False",
                     "      ShowHint = True", "      TabOrder = " + std::to_string(k), "    end"});
            top += 16;
        }
        out.Add("  end");
    }
    out.Add("end");
}

// Starts the converter without a shell and waits for it; false when it could not be started.
bool RunConverter(const std::string& converter, const std::string& textFile) {
    std::vector<std::string> args = {converter, fs::ToLinuxPath(textFile)};
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, converter.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return false;
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return true;
}

}  // namespace

void GenerateObjectDFM(CodeRun& run, const std::string& converter) {
    RunWriter(run, ".DFM", [&] {
        data::Query& objects = run.ObjectsQuery;
        if (!objects.FieldByName("Gen_Property_Editor").AsBoolean() &&
            !objects.FieldByName("Gen_Component_Editor").AsBoolean()) {
            return;
        }
        const std::string o = objects.FieldByName("Object_Name").AsString();
        LineBuilder out;
        FormHead(out, o);
        FlagGroups(run, out, objects.FieldByName("Object_Index").AsInteger(), o);

        const text::Folder folder = run.SubProjectSourceFolder();
        const std::string textFile = folder.Path() + o + ".TXT";
        const std::string formFile = folder.Path() + o + ".DFM";
        // The folder is not created here; a refused folder, or a name that
        // would leave it, is neither cleared nor written.
        const bool writable = !folder.Refused() && fs::IsSafeFileName(o);
        std::string word = "Sav";
        if (fs::FileExists(formFile)) {
            word = "Replac";
            if (writable) {
                fs::DeleteFile(formFile);
                if (fs::FileExists(textFile)) fs::DeleteFile(textFile);
            }
        }
        run.AddStatus(word + "ing File: " + fs::ToLinuxPath(formFile));

        if (!writable || !fs::WriteLinesCRLF(textFile, out.Lines())) {
            run.AddStatus("Error: Could not " + word + "e file '" + fs::ToLinuxPath(textFile) + "'");
            return;
        }
        if (!RunConverter(converter, textFile)) {
            run.AddStatus("Error: Could not Convert text file '" + fs::ToLinuxPath(textFile) + "' to dfm file '" +
                          fs::ToLinuxPath(formFile) + "'");
        }
        fs::DeleteFile(textFile);
    });
}

void GeneratePackageFiles(CodeRun& run) { run.Announce("Generating Package Files"); }

}  // namespace vt::generation

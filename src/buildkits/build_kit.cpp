// The run every kit writer follows: heading, make or project file, source,
// resource copy, then the Build folder's two files and the version folder's
// batch files and readme, each saved and reported in turn.
#include "buildkits/build_kit.h"

#include "buildkits/kit_files.h"
#include "text/file_helpers.h"

namespace vt::buildkits {
namespace {

using FileContent = void (*)(LineBuilder&, const Kit&);

void Save(generation::CodeRun& run, const Kit& kit, FileContent content, const text::Folder& folder,
          const std::string& name) {
    LineBuilder out;
    content(out, kit);
    run.AddStatus(out.SaveTo(folder, name));
}

// The prepared resource file is copied beside the kit's files, never over an
// earlier copy; a missing input or an existing copy is only reported.
void CopyResource(generation::CodeRun& run, const Kit& kit) {
    const std::string resource = kit.subProjectName + ".RES";
    const std::string prepared = kit.sourceDirectory + "\\Veltrane\\RES files\\" + kit.Tag() + "\\" + resource;
    const text::Folder folder = kit.KitFolder();
    const bool copied = !folder.Refused() && text::CopyFileTo(folder.Path() + resource, prepared, true);
    run.AddStatus(kit.Tag() + " version of " + kit.subProjectName +
                  (copied ? ".RES Copied OK" : " .RES Copy ERROR"));
}

}  // namespace

void GenerateBuildKit(generation::CodeRun& run, int version, bool debugFlags) {
    const std::string tag = "BCB" + std::to_string(version);
    generation::RunWriter(run, "Build " + tag, [&] {
        const Kit kit = ReadKit(run, version, debugFlags);
        run.Announce("Generating " + tag + " Build Projects");
        const text::Folder folder = kit.KitFolder();
        const std::string& name = kit.subProjectName;
        if (version == 1) {
            Save(run, kit, AddHostMakeFile, folder, name + "_Build.MAK");
            Save(run, kit, AddKitSource, folder, name + "_Build.CPP");
        } else {
            Save(run, kit, version == 5 ? AddXmlPackageProject : AddPackageMakeFile, folder, name + ".BPK");
            Save(run, kit, AddKitSource, folder, name + ".CPP");
        }
        CopyResource(run, kit);
        Save(run, kit, AddBuildAllBatch, kit.BuildFolder(), "Build_ALL.BAT");
        Save(run, kit, AddBuildFolderReadme, kit.BuildFolder(), "Readme.TXT");
        Save(run, kit, AddBuildBatch, folder, "Build.BAT");
        Save(run, kit, AddBeforeBuildBatch, folder, "Before_Build.BAT");
        Save(run, kit, AddAfterBuildBatch, folder, "After_Build.BAT");
        Save(run, kit, AddVersionReadme, folder, "Readme.TXT");
    });
}

}  // namespace vt::buildkits

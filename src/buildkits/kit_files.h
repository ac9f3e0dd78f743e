// The contents of a build kit's files, one function per file kind. Each adds
// the file's lines to an empty builder; the kit's version picks the variant.
#pragma once

#include "buildkits/kit.h"
#include "generation/line_builder.h"

namespace vt::buildkits {

using generation::LineBuilder;

// Make and project files (host_make_file.cpp, package_make_file.cpp, xml_package_project.cpp).
void AddHostMakeFile(LineBuilder& out, const Kit& kit);     // version 1: <SubProject_Name>_Build.MAK
void AddPackageMakeFile(LineBuilder& out, const Kit& kit);  // versions 3, 4: <SubProject_Name>.BPK
void AddXmlPackageProject(LineBuilder& out, const Kit& kit);  // version 5: <SubProject_Name>.BPK

// The host program (version 1) or package source (kit_sources.cpp).
void AddKitSource(LineBuilder& out, const Kit& kit);

// Batch files (build_batches.cpp, cleanup_batches.cpp).
void AddBuildAllBatch(LineBuilder& out, const Kit& kit);
void AddBuildBatch(LineBuilder& out, const Kit& kit);
void AddBeforeBuildBatch(LineBuilder& out, const Kit& kit);
void AddAfterBuildBatch(LineBuilder& out, const Kit& kit);

// Readme files (readmes.cpp).
void AddBuildFolderReadme(LineBuilder& out, const Kit& kit);
void AddVersionReadme(LineBuilder& out, const Kit& kit);

}  // namespace vt::buildkits

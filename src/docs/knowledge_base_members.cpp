// The generation window's setup and cleanup of the documentation knowledge
// bases: each setup replaces what an earlier run may have left behind and
// shows its step in the progress label without changing the label's colour.
#include "docs/knowledge_bases.h"
#include "generation/code_generation_form.h"

void TCodeGenerationForm::SetupGlossaryDescriptions() {
    ProgressLabel.SetCaption("Setting up Glossary knowledge base");
    GlossaryKnowledgeBase.reset();
    GlossaryKnowledgeBase = vt::docs::BuildGlossaryKnowledgeBase(GlossaryQuery);
}

void TCodeGenerationForm::SetupObjectDescriptions() {
    ProgressLabel.SetCaption("Setting up OPMEC knowledge base");
    OpmecKnowledgeBase.reset();
    OpmecKnowledgeBase = vt::docs::BuildOpmecKnowledgeBase(TempQuery, TempQuery1);
    ObjectDefinitionNames.reset();
    ObjectDefinitionNames = vt::docs::DefinitionNames::Read(TempQuery);
}

void TCodeGenerationForm::CleanupObjectDescriptions() {
    OpmecKnowledgeBase.reset();
    ObjectDefinitionNames.reset();
}

void TCodeGenerationForm::CleanupGlossaryDescriptions() { GlossaryKnowledgeBase.reset(); }

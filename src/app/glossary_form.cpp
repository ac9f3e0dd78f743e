// The glossary editor: its controls and bindings, and the handlers built on
// the record-editor pieces of editors/common.
#include "app/glossary_form.h"

#include "app/forms.h"
#include "app/project_form.h"
#include "editors/common/editor_layout.h"
#include "editors/common/enabled.h"
#include "editors/common/memo_zoom.h"
#include "editors/common/rename.h"
#include "editors/common/unsaved_close.h"

TGlossaryForm::TGlossaryForm()
    : vt::ui::Form("GlossaryForm"),
      GlossaryTable(&ProjectForm->SubProjectDatabase, "Glossary.DB"),
      TempQuery(&ProjectForm->SubProjectDatabase) {
    SetCaption("Editting Glossary");
    GlossaryNumberLabel.SetCaption("No Glossary");
    PrevButton.SetCaption("<< Pre&v");
    NextButton.SetCaption("&Next >>");
    CreateButton.SetCaption("&Create a new Reference");
    DeleteButton.SetCaption("&Delete current Reference");
    ReferenceLabel.SetCaption("Edit the Glossary Reference (name):");
    DescriptionLabel.SetCaption("Edit the Description:");
    // The doubled ampersand shows one "&", since a single one marks the accelerator key, as in
    // "Pre&v" above.
    KeywordsLabel.SetCaption("Edit the various comma && row delimited Keywords:");
    DoNotGenerateCheckBox.SetCaption("Do NOT generate anything to do with this Reference.");
    CloseButton.SetCaption("E&xit");
    LayOut();

    // Each editing control writes straight into its field of the current Glossary record.
    ReferenceEdit.Bind(&GlossaryTable, "Glossary_Reference");
    DescriptionMemo.Bind(&GlossaryTable, "Glossary_Description");
    KeywordsMemo.Bind(&GlossaryTable, "Glossary_Keywords");
    DoNotGenerateCheckBox.Bind(&GlossaryTable, "Do_Not_Generate");

    OnShow = [this] { FormShow(); };
    OnHide = [this] { FormHide(); };
    OnPaint = [this] { FormPaint(); };
    // When the person leaves without keeping changes, the callback drops the table's pending edit.
    vt::editors::OfferCloseWithoutChange(*this, [this] { GlossaryTable.Cancel(); });
    // A record just inserted gets its defaults from GlossaryTableNewRecord before anyone sees it.
    GlossaryTable.OnNewRecord = [this](vt::data::DataSet&) { GlossaryTableNewRecord(); };
    SelectListBox.OnClick = [this] { SelectListBoxClick(); };
    PrevButton.OnClick = [this] { PrevButtonClick(); };
    NextButton.OnClick = [this] { NextButtonClick(); };
    CreateButton.OnClick = [this] { CreateButtonClick(); };
    DeleteButton.OnClick = [this] { DeleteButtonClick(); };
    ReferenceEdit.OnEnter = [this] { ReferenceEditEnter(); };
    ReferenceEdit.OnExit = [this] { ReferenceEditExit(); };
    DescriptionMemo.OnDblClick = [this] { DescriptionMemoDblClick(); };
    KeywordsMemo.OnDblClick = [this] { KeywordsMemoDblClick(); };
    CloseButton.OnClick = [this] { CloseButtonClick(); };
}

// The record column on the left, the reference and its two memos on the
// right, "Do NOT generate" and "Exit" at the bottom; the memos grow with the window.
void TGlossaryForm::LayOut() {
    using namespace vt::editors;
    LayOutRecordWindow(*this, kEditorWidth,
                       {GlossaryNumberLabel, SelectListBox, PrevButton, NextButton, CreateButton, DeleteButton});
    const int left = kEditorContentLeft;
    // The memos reach from the content column to 16 pixels short of the editor's right edge.
    const int width = kEditorWidth - left - 16;
    ReferenceLabel.SetBounds(left, 8, 400, 16);
    ReferenceEdit.SetBounds(left, 28, 400, 24);
    DescriptionLabel.SetBounds(left, 64, 400, 16);
    DescriptionMemo.SetBounds(left, 84, width, 376);
    // The description memo is anchored on every side, so it takes all the growth in height. The
    // keywords label and memo are anchored to the bottom, so they move down with it.
    DescriptionMemo.SetAnchors(vt::ui::anchors::All);
    KeywordsLabel.SetBounds(left, 472, 400, 16);
    KeywordsLabel.SetAnchors(vt::ui::anchors::BottomLeft);
    KeywordsMemo.SetBounds(left, 492, width, 201);
    KeywordsMemo.SetAnchors(vt::ui::anchors::BottomAcross);
    DoNotGenerateCheckBox.SetBounds(left, kEditorHeight - 34, 400, 20);
    DoNotGenerateCheckBox.SetAnchors(vt::ui::anchors::BottomLeft);
    PlaceBottomButton(*this, CloseButton, 136);
}

void TGlossaryForm::FormShow() {
    // Covers the main window exactly, whatever size it has now.
    SetBounds(ProjectForm->Left(), ProjectForm->Top(), ProjectForm->Width(), ProjectForm->Height());
    // The table is opened on each show and closed on each hide, so it reads whichever sub-project
    // database is current at that moment.
    GlossaryTable.Open();
    UpdateGlossaryList();
}

void TGlossaryForm::FormHide() {
    // Moving the focus first writes a name still in the reference edit and runs its rename.
    FocusControl(&CreateButton);
    // Posting before closing keeps a pending edit from being lost with the table.
    GlossaryTable.PostIfEditing();
    GlossaryTable.Close();
}

void TGlossaryForm::FormPaint() {
    const bool hasRecords = GlossaryTable.Active() && !GlossaryTable.IsEmpty();
    if (hasRecords) {
        SetCaption("Editting the '" + GlossaryTable.FieldByName("Glossary_Reference").AsString() +
                   "' Glossary Reference");
        // The position comes from the list, which is aligned with the table. The third item, at
        // index 2, reads "Glossary Ref: 3 of N".
        GlossaryNumberLabel.SetCaption("Glossary Ref: " + std::to_string(SelectListBox.ItemIndex() + 1) + " of " +
                                       std::to_string(GlossaryTable.RecordCount()));
    } else {
        SetCaption("Editting Glossary");
        GlossaryNumberLabel.SetCaption("No Glossary");
    }
    // With no record, only Create and Exit stay usable.
    vt::editors::SetEnabled({&DeleteButton, &PrevButton, &NextButton, &SelectListBox, &ReferenceLabel, &ReferenceEdit,
                             &DescriptionLabel, &DescriptionMemo, &KeywordsLabel, &KeywordsMemo,
                             &DoNotGenerateCheckBox},
                            hasRecords);
}

void TGlossaryForm::UpdateGlossaryList() { list_.Refill(); }

void TGlossaryForm::SelectListBoxClick() {
    // Repaints only when MoveToSelection reports that the table moved.
    if (list_.MoveToSelection()) Repaint();
}

void TGlossaryForm::PrevButtonClick() { list_.SelectPrevious(); }

void TGlossaryForm::NextButtonClick() { list_.SelectNext(); }

void TGlossaryForm::CreateButtonClick() {
    vt::editors::CreateListedRecord(*this, GlossaryTable, list_, "Creating a new Glossary Reference");
    // Focusing the reference edit runs ReferenceEditEnter, so the default name becomes
    // OldReference before it is typed over.
    ReferenceEdit.SetFocus();
}

void TGlossaryForm::DeleteButtonClick() {
    // The question is built from the current record before anything is deleted.
    vt::editors::DeleteListedRecord(*this, GlossaryTable, list_,
                                    "Really delete '" + GlossaryTable.FieldByName("Glossary_Reference").AsString() + "'?");
}

void TGlossaryForm::ReferenceEditEnter() {
    // Kept so that ReferenceEditExit can tell whether the name changed while the edit had focus.
    OldReference = GlossaryTable.FieldByName("Glossary_Reference").AsString();
}

void TGlossaryForm::ReferenceEditExit() {
    // When CarryRename reports a change, the list is refilled and the window repainted so the new
    // name shows.
    if (vt::editors::CarryRename(GlossaryTable, "Glossary_Reference", OldReference,
                                 {"Glossary_Description", "Glossary_Keywords"})) {
        UpdateGlossaryList();
        Repaint();
    }
}

void TGlossaryForm::GlossaryTableNewRecord() {
    vt::data::Field& reference = GlossaryTable.FieldByName("Glossary_Reference");
    // The other texts are built from this name, giving "The NewGlossaryReference Glossary is used
    // to ..." and the keywords "NewGlossaryReference".
    reference.SetAsString("NewGlossaryReference");
    GlossaryTable.FieldByName("Glossary_Description")
        .SetAsString("The " + reference.AsString() + " Glossary is used to ...");
    GlossaryTable.FieldByName("Glossary_Keywords").SetAsString(reference.AsString());
    GlossaryTable.FieldByName("Do_Not_Generate").SetAsBoolean(false);
    // FormPaint may have disabled Delete while the table was empty.
    DeleteButton.SetEnabled(true);
}

void TGlossaryForm::DescriptionMemoDblClick() {
    vt::editors::ZoomMemo(GlossaryTable, DescriptionMemo, DescriptionLabel.Caption());
}

void TGlossaryForm::KeywordsMemoDblClick() {
    vt::editors::ZoomMemo(GlossaryTable, KeywordsMemo, KeywordsLabel.Caption());
}

void TGlossaryForm::CloseButtonClick() { Close(); }

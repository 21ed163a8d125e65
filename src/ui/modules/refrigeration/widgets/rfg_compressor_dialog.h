#pragma once

#include "ui/modules/refrigeration/rfg_compressor_editor.h"
#include "ui/modules/refrigeration/widgets/rfg_editor_dialog.h"

#include <array>

class QGroupBox;
class QListWidget;
class QListWidgetItem;
class QRadioButton;

// The compressor editor: properties, the replaced compressor, the links
// with evaporators and condensers, and the attribution of its capacity to
// the zones it serves, period by period, with the analysis figures in the
// analysis mode.
class TfrmRfgCompresseur : public TOrvRfgEditorDialog
{
    Q_OBJECT
public:
    explicit TfrmRfgCompresseur(QWidget* Parent = nullptr);

    TOrvRfgCompressorLogic& CompressorLogic() const;
    // The hint shown at "Ajout"; empty while none is.
    const QString& AddedHint() const { return FAddedHint; }

    QListWidget* lstchkEvaporateur = nullptr;
    QListWidget* lstchkCondenseur = nullptr;
    QListWidget* LstAttribution = nullptr;
    std::array<QGroupBox*, 4> gbAttribution{};
    QWidget* pnlAnalyse = nullptr;
    std::array<QGroupBox*, 4> gbAnalysePeriode{};
    QGroupBox* gbAnalyseZone = nullptr;
    QGroupBox* gbAnalyseCompresseur = nullptr;

protected:
    void RefreshOwn() override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    QListWidget* MakeLinkList(const char* Name, TOrvrfgComponentType PartnerType);
    void FillLinks(QListWidget* List, TOrvrfgComponentType PartnerType);
    QWidget* MakeAttributionPanel();
    void AddFigure(QWidget* Box, const QString& Control, const QString& Caption = {});

    QRadioButton* FAjout = nullptr;
    QString FAddedHint;
    int FFilling = 0;
    std::array<QList<QWidget*>, 4> FSuppliedRows;
};

// The single instance; none until created.
TfrmRfgCompresseur* frmRfgCompresseur();
TfrmRfgCompresseur& CreatefrmRfgCompresseur();
// Replaces the instance (tests); nullptr frees it.
void SetfrmRfgCompresseur(std::unique_ptr<TfrmRfgCompresseur> Value);
void FreefrmRfgCompresseur();

#pragma once

#include "CRackPositionData.h"

#include "platform/klog/CKTracerSupport.h"

#include <QColor>
#include <QFrame>
#include <QString>
#include <QStringList>

#include <memory>

class ILabwareCatalog;
class QGraphicsView;

namespace Ui
{
class RackVisualizationCtrlClass;
}

namespace AcsEditor
{
class CColorPicker;
class CRackGraphicsScene;

// A rack of the labware catalog as a picture (see CRackGraphicsScene): the caller hands it a rack
// type name and the positions to colour; the view fits the rack into itself on every resize and
// new rack, zooms in and out in steps of 20 % within limits, and reports every selection of a
// position, made by mouse, by name from outside or by the direction pad.
class CRackVisualizationCtrl : public QFrame, public CKTracerSupport
{
    Q_OBJECT

public:
    explicit CRackVisualizationCtrl(QWidget* parent = nullptr);
    ~CRackVisualizationCtrl() override;

    const char* GetTracerCategory() const override { return "GUI.Rack"; }

    // The catalog the rack types are drawn from (borrowed; it outlives the view). A view that
    // has none shows every rack type as unknown. Takes effect with the next drawing.
    void SetCatalog(const ILabwareCatalog& catalog);
    // Draws the rack type with the positions of the map and fits it into the view.
    void SetRack(const QString& rackTypeName, const CRackPositionMap& positions);
    // Show the position names, or the contents, inside the circles; both redraw.
    void SetShowPositionNames(bool show);
    void SetShowContentNames(bool show);
    // Takes ownership of the picker (the one held before is deleted) and redraws.
    void SetColorPicker(CColorPicker* picker);
    // A solid background painted instead of the scene's own.
    void SetBackgroundColor(const QColor& color);
    // For both scroll bars.
    void SetScrollBarPolicy(Qt::ScrollBarPolicy policy);

    // Selects the first position of the map and reports it in both signal forms; nothing for an
    // empty map.
    void SelectFirstPosition();
    // The keys of the position map, in map order (the list is emptied first).
    void GetPositionNames(QStringList& names) const;
    bool IsRectangularRack() const;
    // The selected position; empty when none is selected.
    QString GetSelectedPosition() const;

    void ZoomIn();
    void ZoomOut();
    // Fits the rack into the view.
    void ResetTransformation();
    // The smaller scale factor of the view, in per cent (truncated).
    int GetZoomPercent() const;
    bool CanZoomInNow() const { return m_bCanZoomIn; }
    bool CanZoomOutNow() const { return m_bCanZoomOut; }

    CRackGraphicsScene* GetScene() const { return m_pScene.get(); }
    QGraphicsView* GetGraphicsView() const;

signals:
    void ContainerPositionSelected(const QString& positionName);
    void ContainerPositionSelected(const AcsEditor::CRackPositionData& position);
    void CanZoomIn(bool canZoomIn);
    void CanZoomOut(bool canZoomOut);

public slots:
    void OnContainerPositionSelected(const QString& positionName);
    // Selects the named position; the scene's selection report follows.
    void OnContainerPositionSelectedFromExternal(const QString& positionName);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void UpdateZoomState();

    std::unique_ptr<Ui::RackVisualizationCtrlClass> m_pUi;
    // Declared before the scene, which borrows it.
    std::unique_ptr<CColorPicker> m_pColorPicker;
    std::unique_ptr<CRackGraphicsScene> m_pScene;
    int m_iZoomInLimit = 140;
    int m_iZoomOutLimit = 60;
    bool m_bCanZoomIn = false;
    bool m_bCanZoomOut = false;
};
} // namespace AcsEditor

#pragma once

#include <QWidget>

#include "Colors.h"

// A filled circle with a thin black outline. Every press of any mouse button anywhere in
// its square counts, the second press of a double-click included.
class TShape : public QWidget {
    Q_OBJECT

  public:
    static constexpr int Size = 25;

    TShape(QWidget* parent, const QString& name, QPoint topLeft);

    void SetBrushColor(TScreenColor color);
    TScreenColor BrushColor() const { return brushColor; }

  signals:
    void MouseDown(TShape* sender, Qt::MouseButton button);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    TScreenColor brushColor = clWhite;
};

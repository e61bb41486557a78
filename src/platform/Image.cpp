/*
 * Paints a shared picture inside a fixed rectangle, asking for a repaint whenever it is replaced;
 * a null picture leaves it blank.
 */
#include "Image.h"

#include <QPainter>

TImage::TImage(QWidget* parent, const QString& name, const QRect& box) : QWidget(parent) {
    setObjectName(name);
    setGeometry(box);
    setFocusPolicy(Qt::NoFocus);
}

void TImage::SetPicture(std::shared_ptr<TGraphic> newPicture) {
    picture = std::move(newPicture);
    update();
}

void TImage::paintEvent(QPaintEvent*) {
    if (picture) {
        QPainter painter(this);
        picture->Draw(painter);
    }
}

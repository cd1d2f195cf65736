/*
 * Swaps in a picture together with its density and derives the stage bounds from the two.
 */
#include "Bitmap.h"

namespace rt {

Bitmap::Bitmap(std::shared_ptr<const QImage> image, double pixelRatio) : DisplayObject(Kind::Bitmap)
{
    setImage(std::move(image), pixelRatio);
}

void Bitmap::setImage(std::shared_ptr<const QImage> image, double pixelRatio)
{
    image_ = std::move(image);
    // A zero, negative or NaN density becomes 1, so localBounds never divides by zero.
    pixelRatio_ = pixelRatio > 0 ? pixelRatio : 1.0;
    // The tinted copy belongs to the old picture.
    tinted_ = Cache{};
    markChanged();
}

QRectF Bitmap::localBounds() const
{
    if (!image_ || image_->isNull())
        return {};
    return QRectF(0, 0, image_->width() / pixelRatio_, image_->height() / pixelRatio_);
}

}  // namespace rt

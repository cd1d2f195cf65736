#pragma once

#include "DisplayObject.h"

#include <QImage>
#include <memory>

namespace rt {

// A picture. Its size on the stage is its pixel size divided by its pixel
// density, so a 1300 × 1000 picture at density 2 covers 650 × 500 stage pixels and
// keeps its detail when magnified. Pictures take no clicks: a click on one reaches
// what lies beneath.
class Bitmap : public DisplayObject {
public:
    explicit Bitmap(std::shared_ptr<const QImage> image = nullptr, double pixelRatio = 1.0);

    const QImage* image() const { return image_.get(); }
    std::shared_ptr<const QImage> sharedImage() const { return image_; }
    void setImage(std::shared_ptr<const QImage> image, double pixelRatio = 1.0);
    double pixelRatio() const { return pixelRatio_; }

    bool smoothing() const { return smoothing_; }
    void setSmoothing(bool v)
    {
        if (v != smoothing_) {
            smoothing_ = v;
            markChanged();
        }
    }

    QRectF localBounds() const override;
    bool coversLocal(const QPointF& p) const override { return localBounds().contains(p); }

    // The renderer's copy of the picture under one colour transform, rebuilt when
    // the transform changes.
    struct Cache {
        QImage image;
        double key[8] = {};
    };
    Cache& tintedCache() const { return tinted_; }

private:
    std::shared_ptr<const QImage> image_;
    double pixelRatio_ = 1.0;
    bool smoothing_ = true;
    mutable Cache tinted_;
};

}  // namespace rt

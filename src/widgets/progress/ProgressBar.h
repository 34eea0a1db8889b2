// A bar over a range of values. A sliced fill is resized and a filled one is cut; in multi-node mode the sliced fill
// follows the milestones below NodesLayout, whose anchored positions are their distances from the fill's start.
#pragma once

#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "widgets/progress/ProgressNode.h"

namespace velvaro {

class ProgressBar : public Component {
public:
    enum class Edge { Left, Right, Top, Bottom };

    static void Describe(ComponentSchema& s);

    // Both are set before the value. An empty range draws empty.
    float minValue = 0;
    float maxValue = 1;
    float Value() const { return _curValue; }
    void SetValue(float value);
    // From the next frame on, at so many ranges a second; a lower target is reached at once.
    Task<> FillCoroutine(float targetValue, float speed, std::function<void()> onUpdate = {},
                         std::function<void()> onComplete = {});

    // Builds a plain fill unless there is one.
    void Init(Image::Type type);
    Image::Type ImageType() const { return _fillImage->GetType(); }
    Image::FillMethod FillMethod() const { return _fillMethod; }
    void SetFillMethod(Image::FillMethod method);
    Edge EdgeDirection() const { return _edgeDirection; }
    void SetEdgeDirection(Edge edge) { _edgeDirection = edge; }
    void SetFillSprite(const Sprite* sprite, Color color);
    void SetFillSpriteColor(Color color) { _fillImage->SetColor(color); }

    template <std::derived_from<ProgressNode> T>
    T& AddNewNode(const T& prefab) {
        return Clone(prefab, NodesParent());
    }
    // Shows the milestone of that index, and makes it when there are not that many.
    template <std::derived_from<ProgressNode> T>
    T& AddNewNode(const T& prefab, int index) {
        const auto nodes = NodesParent().GetAllInChildren<T>(true);
        T& node = index < Count(nodes) ? *nodes.at(index) : AddNewNode(prefab);
        node.Index = index;
        node.GetNode().SetActive(true);
        return node;
    }
    void NotifyProgressNodeClicked() { OnProgressNodeClicked.Raise(); }

    Signal<float> OnProgressPoingChecked;
    Signal<> OnProgressNodeClicked;

private:
    Node& NodesParent() const { return _nodesLayout ? *_nodesLayout : GetNode(); }
    int Axis() const { return _edgeDirection == Edge::Left || _edgeDirection == Edge::Right ? 0 : 1; }
    void FillAlongNodes(float value);
    void SizeFill(float length);
    void MoveThumb(int axis, float fraction);

    float _curValue = 0;
    Ref<Image> _fillImage;
    Image::FillMethod _fillMethod = Image::FillMethod::Horizontal;
    Edge _edgeDirection = Edge::Left;
    float _inset = 0;
    Ref<Node> _thumb;
    bool _enableMutiNode = false;
    Ref<Node> _nodesLayout;
};

}  // namespace velvaro

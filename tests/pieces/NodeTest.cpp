// The spread graph: links are two-sided and never doubled, Next() offers only nodes the spread has not
// reached, one-sided removal leaves the others' links, and a destroyed node leaves every neighbour.
#include <vector>

#include "PiecesTestSupport.h"
#include "pieces/Node.h"
#include "pieces/NodeUtility.h"

using engine::SceneObject;

namespace {

// Builds small graphs of Node components on new scene objects and reads their neighbour lists back
// after linking, unlinking, spreading, destroying and copying. Make gives out plain pointers to
// components that belong to their scene objects, so the tests delete none of them. Links have to
// exist before Next() is asked, and HadSpread is the flag that takes a node out of its answer.
class NodeTest : public piecestest::SceneTest {
 protected:
  Node* Make(const char* name, NodeType type = NodeType::Normal) {
    Node* n = SceneObject::Create(name)->AddComponent<Node>();
    n->type = type;
    return n;
  }
};

TEST_F(NodeTest, LinksAreTwoSidedAndNeverDoubled) {
  Node* a = Make("A");
  Node* b = Make("B");
  a->LinkNode(b);
  NodeUtility::LinkNodes(b, a);
  a->AddNeighbour(b);
  a->AddNeighbour(a);
  a->AddNeighbour(nullptr);
  EXPECT_EQ(a->NeighbourCount(), 1);
  EXPECT_EQ(b->NeighbourCount(), 1);
  EXPECT_TRUE(a->HadNeighbour(b) && b->HadNeighbour(a));
  // Both nodes have the kind Normal, yet b comes back, so this call does not insist on a Dynamic
  // neighbour; with no neighbours it gives null.
  EXPECT_EQ(a->NeighbourOfDynamic(), b);
  NodeUtility::UnlinkNodes(a, b);
  EXPECT_EQ(a->NeighbourCount() + b->NeighbourCount(), 0);
  EXPECT_EQ(a->NeighbourOfDynamic(), nullptr);
  a->LinkNode(b);
  // Removing from b's side has to clear a's list too, unlike RemoveAllNeighbour.
  b->RemoveLinkWithNode(a);
  EXPECT_FALSE(a->HadNeighbour(b) || b->HadNeighbour(a));
}

TEST_F(NodeTest, NextOffersOnlyUnreachedNeighboursInOrder) {
  Node* start = Make("Start", NodeType::StartNode);
  Node* n1 = Make("N1");
  Node* n2 = Make("N2", NodeType::Dynamic);
  Node* n3 = Make("N3", NodeType::FinishNode);
  for (Node* n : {n1, n2, n3}) start->LinkNode(n);
  EXPECT_EQ(start->Next(), (std::vector<Node*>{n1, n2, n3}));
  // Setting the flag by hand stands for the spread arriving: n2 drops out, and n1 and n3 keep
  // their link order.
  n2->HadSpread = true;
  EXPECT_FALSE(n2->CanSpreadHere());
  EXPECT_EQ(start->Next(), (std::vector<Node*>{n1, n3}));
  n1->HadSpread = n3->HadSpread = true;
  EXPECT_TRUE(start->Next().empty());
  EXPECT_TRUE(start->IsStartNode() && n2->IsDynamic() && n3->IsFinishNode());
  EXPECT_FALSE(n1->IsDynamic() || n1->IsRootDynamic() || n1->IsStartCurveFixed() || n1->IsEndCurveFixed());
}

TEST_F(NodeTest, RemovingAllNeighboursIsOneSided) {
  Node* a = Make("A");
  Node* b = Make("B");
  a->LinkNode(b);
  a->RemoveAllNeighbour();
  EXPECT_EQ(a->NeighbourCount(), 0);
  EXPECT_TRUE(b->HadNeighbour(a));
}

TEST_F(NodeTest, ADestroyedNodeLeavesEveryNeighboursList) {
  Node* hub = Make("Hub");
  std::vector<Node*> spokes{Make("S1"), Make("S2"), Make("S3")};
  for (Node* s : spokes) hub->LinkNode(s);
  // This link does not touch the hub, so S1 and S2 must end with one neighbour each and S3 with
  // none.
  spokes[0]->LinkNode(spokes[1]);
  engine::Destroy(hub->gameObject());
  // The lists are read a frame later, once the destruction has been carried out.
  Frames(1);
  for (Node* s : spokes) {
    SCOPED_TRACE(s->gameObject()->name());
    for (const auto& n : s->neighbours) EXPECT_TRUE(n) << "a link to the destroyed node stayed";
  }
  EXPECT_EQ(spokes[0]->NeighbourCount(), 1);
  EXPECT_EQ(spokes[1]->NeighbourCount(), 1);
  EXPECT_EQ(spokes[2]->NeighbourCount(), 0);
}

TEST_F(NodeTest, NodesComeFromTemplatesWithTheirKindAndLinks) {
  engine::SceneObject* root = SceneObject::Create("Graph");
  Node* a = Make("A");
  Node* b = Make("B", NodeType::BoilerNode);
  a->gameObject()->SetParent(root);
  b->gameObject()->SetParent(root);
  a->LinkNode(b);
  a->transform()->position(engine::Vector3(2.0f, -3.0f, 1.0f));
  // The 2D position drops z: (2, -3, 1) reads as (2, -3).
  EXPECT_EQ(a->Position(), engine::Vector2(2.0f, -3.0f));
  // A copy of the graph links the copies, not the originals.
  SceneObject* copy = engine::Instantiate(root);
  // The search starts at the copy because the original graph, with the same names, is still in the
  // scene.
  Node* ca = copy->Find("A")->GetComponent<Node>();
  Node* cb = copy->Find("B")->GetComponent<Node>();
  EXPECT_EQ(cb->NodeType(), NodeType::BoilerNode);
  EXPECT_TRUE(ca->HadNeighbour(cb) && cb->HadNeighbour(ca));
  EXPECT_FALSE(ca->HadNeighbour(b));
}

}  // namespace

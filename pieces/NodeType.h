// NodeType: the kind of a node in a spread graph (see Node). Values are stored in level data.
#pragma once

enum class NodeType {
  Normal = 0,
  Dynamic = 1,
  RootDynamic = 2,
  StartCurveFixed = 3,
  EndCurveFixed = 4,
  StartNode = 5,
  FinishNode = 6,
  BoilerNode = 7,
};
